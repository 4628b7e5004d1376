#pragma once
// The exchange event's three paid offers, saved under "USER_NOVICE_EXCHANGE_SHOP_KEY": per offer its
// start (Unix seconds, 0 not started) and its stage (0 open, 1 bought, 2 expired).
#include <cstdint>

#include "core/BaseVO.h"

class NoviceExchangeShopVO : public Orv::BaseVO {
 public:
  int64_t exchangeDoubleStarTime = 0;
  int32_t exchangeDoubleStage = 0;
  int64_t exchangeFurnitureStarTime = 0;
  int32_t exchangeFurnitureStage = 0;
  int64_t exchangeLeafStarTime = 0;
  int32_t exchangeLeafStage = 0;

  YELVO_FIELDS(NoviceExchangeShopVO, Orv::BaseVO, exchangeDoubleStarTime, exchangeDoubleStage,
               exchangeFurnitureStarTime, exchangeFurnitureStage, exchangeLeafStarTime, exchangeLeafStage)
};
