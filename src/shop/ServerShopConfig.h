#pragma once
// The shop configuration the store bridge delivers: the product rows and their price group.
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "shop/IShopItem.h"

class ServerShopConfig {
 public:
  std::vector<IShopItem> inAppProductInfo;
  std::string groupIndex;

  YELVO_RECORD(ServerShopConfig, inAppProductInfo, groupIndex)
};
