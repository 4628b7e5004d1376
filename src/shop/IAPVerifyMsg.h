#pragma once
// The order verification message: POST "/api/pay". The body, written without indentation and keys
// in this order: "productId" (the product's store id), "giftId" (its shop id as a decimal string),
// "token", "orderId", "verifyPayId" (the number 1), "reward" (piggy-bank products only:
// {"items": obtain, "slots": specialObtain}) and "packageName" (the app's, added when written).
// A new message is made for every order.
#include <optional>
#include <string>
#include <vector>

#include "server/MsgBase.h"
#include "shop/PayEventData.h"

class IAPVerifyMsg : public MsgBase {
 public:
  IAPVerifyMsg() = default;
  explicit IAPVerifyMsg(const PayEventData& order) { SetParams(order); }
  std::string getMethod() override { return "POST"; }
  std::string getRequestURI() const override { return "/api/pay"; }
  std::optional<std::string> GetData() override;
  void SetParams(const PayEventData& order);
  const PayEventData& GetPayEventData() const { return completeData; }

  // The body entries in order, each value as its JSON text.
  std::vector<std::pair<std::string, std::string>> param;
  PayEventData completeData;
};
