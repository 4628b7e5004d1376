#pragma once
// A store order as the store reports it; read from its JSON object by field name.
#include <cstdint>
#include <string>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class PayCallbackData : public Orv::BaseVO {
 public:
  bool failed = false;
  std::string orderId;
  std::string productId;
  std::string purchaseToken;
  std::string packageName;
  int64_t purchaseTime = 0;
  int32_t purchaseState = 0;
  std::string developerPayload;
  bool consumeCache = false;
  std::string reStored = "0";
  std::string paySuccessReturnData;

  YELVO_FIELDS(PayCallbackData, Orv::BaseVO, failed, orderId, productId, purchaseToken, packageName, purchaseTime,
               purchaseState, developerPayload, consumeCache, reStored, paySuccessReturnData)
};
