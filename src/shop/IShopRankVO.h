#pragma once
// A row of the shop order table "ShopRank". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IShopRankVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(IShopRankVO, id)
};
