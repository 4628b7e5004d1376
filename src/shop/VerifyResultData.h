#pragma once
// The payload of IPA_VERIFY_ORDER_EVENT: the server's reply {code, data} and the order it verified.
#include <cstdint>
#include <string>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "shop/PayEventData.h"

class VerifyResultData : public Orv::BaseVO {
 public:
  int32_t code = 0;
  std::string dataJson = "null";  // the reply's data as JSON text
  PayEventData completeData;

  YELVO_FIELDS(VerifyResultData, Orv::BaseVO, code, dataJson, completeData)
};
