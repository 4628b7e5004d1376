#pragma once
// A row of the slot machine reward table "SlotReward"; drawn by weight.
#include <cstdint>

#include "core/IRandomObject.h"
#include "engine/scene/Fields.h"

class SlotMachineRewardVO : public IRandomObject {
 public:
  int32_t id = 0;
  float weight = 0.0f;

  float Weight() const override { return weight; }

  YELVO_RECORD(SlotMachineRewardVO, id, weight)
};
