#pragma once
// A row of the dice board table "RichmanMap". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class RichmanMapVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(RichmanMapVO, id)
};
