#pragma once
// A row of the exchange table "exchange1". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class INoviceExchangeVO {
 public:
  int32_t id = 0;
  int32_t exchangeItem = 0;  // the item collected in levels and spent on the rewards

  YELVO_RECORD(INoviceExchangeVO, id, exchangeItem)
};
