#pragma once
// A row of the slot machine reward table "SlotReward"; drawn by weight for a three-different result.
// The reel fill expects the ids 1 to N without gaps.
#include <cstdint>
#include <string>

#include "core/IRandomObject.h"
#include "engine/scene/Fields.h"

// What a reward pays: an item, a building-slot skin, or a piece of a character's clothing.
enum class SlotMachineRewardType : int32_t { Currency = 1, Cosplay = 2, Character = 3 };

class SlotMachineRewardVO : public IRandomObject {
 public:
  int32_t id = 0;
  SlotMachineRewardType type = SlotMachineRewardType::Currency;
  int32_t itemId = 0;  // Currency: item id; Cosplay: building slot id; Character: character id
  int32_t num = 0;     // Currency: amount; Cosplay: skin id of that slot; Character: cloth id
  std::string resource;
  int32_t weight = 0;  // 0 once the skin or clothing is owned

  float Weight() const override { return static_cast<float>(weight); }

  YELVO_RECORD(SlotMachineRewardVO, id, type, itemId, num, resource, weight)
};
