#pragma once
// One milestone of a conversion event's "RewardConfig": its position in the row, what it pays and how
// much event currency unlocks it.
#include <cstdint>

#include "home/ItemRewardVO.h"

struct CommonConversionRewardItem {
  int32_t rewardIdx = 0;
  ItemRewardVO rewardItem;
  int32_t needNum = 0;
};
