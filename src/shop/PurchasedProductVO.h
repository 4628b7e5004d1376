#pragma once
// One recorded purchase ("PurchasedProduct"): `id` is its 1-based position when recorded.
#include <cstdint>
#include <string>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class PurchasedProductVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  std::string packageName;
  std::string productId;
  std::string purchaseTime;  // the decimal digits of the answer's purchase time
  int32_t purchaseState = 0;
  std::string developerPayload;
  std::string purchaseToken;
  // The store's order id, so that a replayed order is recorded once.
  std::string orderId;

  YELVO_FIELDS(PurchasedProductVO, Orv::BaseVO, id, packageName, productId, purchaseTime, purchaseState,
               developerPayload, purchaseToken, orderId)
};
