#pragma once
// A row of the dice board reward table "RichmanReward". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class RichmanRewardVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(RichmanRewardVO, id)
};
