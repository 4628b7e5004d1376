#pragma once
// The server side of a purchase: sends an order to verification and turns the reply into
// IPA_VERIFY_ORDER_EVENT for the codes 200 (verified now) and 685 (verified before). Nothing is sent
// before the game-server login has succeeded. Every reply closes the net-loading view; a transport
// error or any other code is logged and leaves the order open.
#include "shop/PayEventData.h"

class MsgBase;
namespace engine::net {
class WebRequest;
}

class IAPServerManager {
 public:
  static IAPServerManager& Instance();
  // False (and nothing sent) before the full login has succeeded.
  bool VerifyOrderRequest(const PayEventData& order);
  void VerifyOrderCallback(MsgBase& msg, engine::net::WebRequest& request);
};
