#pragma once
// One skin to trade in the exchange event: its position in the row's reward list, its kind (2 a
// building-slot skin), for a skin the slot (itemId) and the skin (num), and its price in collect items.
#include <cstdint>

#include "engine/scene/Fields.h"

class ExchangeRewardData {
 public:
  int32_t itemId = 0;
  int32_t num = 0;
  int32_t price = 0;        // in the event's exchange item
  int32_t sameTypeIdx = 0;  // the reward's index among the rewards of its kind (the skin road's stations)
  int32_t rewardIdx = 0;
  int32_t rewardType = 0;

  YELVO_RECORD(ExchangeRewardData, itemId, num, price, sameTypeIdx, rewardIdx, rewardType)
};
