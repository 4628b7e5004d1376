#pragma once
// A product of the shop catalogue; for now the fields the platform services read: the catalogue price
// text, the local store price in currency units, its currency and the store's product id.
#include <string>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class ShopVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  std::string price;
  float price_amount_micros = 1;
  std::string currencyCode;
  std::string payId;

  YELVO_FIELDS(ShopVO, Orv::BaseVO, id, price, price_amount_micros, currencyCode, payId)
};
