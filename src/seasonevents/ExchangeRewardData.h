#pragma once
// One reward of the exchange event; for a slot skin itemId is the slot and num the skin.
#include <cstdint>

#include "engine/scene/Fields.h"

class ExchangeRewardData {
 public:
  int32_t itemId = 0;
  int32_t num = 0;
  int32_t price = 0;        // in the event's exchange item
  int32_t sameTypeIdx = 0;  // the reward's index among the rewards of its kind

  YELVO_RECORD(ExchangeRewardData, itemId, num, price, sameTypeIdx)
};
