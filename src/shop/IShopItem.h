#pragma once
// A product row of a shop configuration: the server's configuration and the tables "shop" and
// "CheckShop". Columns the game does not read (sign, display, cVersion, desc, count, obtainType,
// primeId, UnivalenceUserTag, ABtest1, ABtest2) are carried so that rows keep their shape.
#include <string>

#include "engine/scene/Fields.h"
#include "shop/ShopProductColumns.h"

class IShopItem : public ShopProductColumns<ShopRowRoot> {
 public:
  std::string packageName;

  YELVO_FIELDS(IShopItem, ShopProductColumns<ShopRowRoot>, packageName)
};
