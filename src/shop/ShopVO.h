#pragma once
// A product of the shop catalogue; for now the fields the reward views and the platform services read:
// its id and product type (for example 9 HALLOWEEN_GIFT, 11 CHRISTMAS, 4 REMOVEAD), the catalogue price
// text, the local store price in currency units, its currency and the store's product id.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "home/ItemRewardVO.h"

class ShopVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  int32_t type = 0;
  std::string price;
  float price_amount_micros = 1;
  std::string currencyCode;
  std::string payId;

  YELVO_FIELDS(ShopVO, Orv::BaseVO, id, type, price, price_amount_micros, currencyCode, payId)

  // The product's special rewards (a building skin: itemType Cosplay, id the slot, itemValue the skin);
  // settable until the shop's rewards come.
  std::vector<ItemRewardVO> specialRewardList;
  const std::vector<ItemRewardVO>& getSpecialRewardList() const { return specialRewardList; }
};
