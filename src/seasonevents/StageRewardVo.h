#pragma once
// One progress box of the exchange event: the unlock pointer it needs and what it gives (a skin as an
// ItemRewardVO of kind Cosplay, slot in id and skin in itemValue; or an item with its count).
#include <cstdint>
#include <optional>

#include "home/ItemRewardVO.h"

class StageRewardVo {
 public:
  int32_t target = 0;
  std::optional<ItemRewardVO> rewardVo;  // none when the entry has no reward field
};
