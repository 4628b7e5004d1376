#pragma once
// A row of the product tables "shop" and "CheckShop". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IShopItem {
 public:
  int32_t id = 0;

  YELVO_RECORD(IShopItem, id)
};
