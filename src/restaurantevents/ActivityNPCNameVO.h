#pragma once
// A row of the event NPC name table "ActivityNPCName". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class ActivityNPCNameVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(ActivityNPCNameVO, id)
};
