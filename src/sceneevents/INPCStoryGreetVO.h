#pragma once
// A row of the NPC greeting table "NpcGreet". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class INPCStoryGreetVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(INPCStoryGreetVO, id)
};
