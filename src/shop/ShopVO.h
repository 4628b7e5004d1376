#pragma once
// A product of the shop catalogue as the purchase flow hands it on: its id and product type (for
// example 9 HALLOWEEN_GIFT, 11 CHRISTMAS, 4 REMOVEAD). For now the fields the reward views read.
#include <cstdint>

#include "engine/scene/Fields.h"

class ShopVO {
 public:
  int32_t id = 0;
  int32_t type = 0;

  YELVO_RECORD(ShopVO, id, type)
};
