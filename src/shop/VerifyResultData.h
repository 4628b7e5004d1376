#pragma once
// The payload of IPA_VERIFY_ORDER_EVENT: the server's reply {code, data} and the order it verified.
#include <cstdint>
#include <string>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "shop/PayEventData.h"

// The server's reply record {code, data}.
class VerifyServerBackData : public Orv::BaseVO {
 public:
  int32_t code = 0;
  std::string data = "null";  // the reply's data as JSON text

  YELVO_FIELDS(VerifyServerBackData, Orv::BaseVO, code, data)
};

class VerifyResultData : public Orv::BaseVO {
 public:
  VerifyServerBackData serverBackData;
  PayEventData completeData;

  YELVO_FIELDS(VerifyResultData, Orv::BaseVO, serverBackData, completeData)
};
