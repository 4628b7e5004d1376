#pragma once
// The order verification message of a purchase (POST "/api/pay" with the order as its body). A new
// message is made for every order.
#include <string>

#include "server/MsgBase.h"

class IAPVerifyMsg : public MsgBase {
 public:
  explicit IAPVerifyMsg(std::string order) : orderJson(std::move(order)) {}
  std::string getRequestURI() const override { return "/api/pay"; }
  std::optional<std::string> GetData() override { return orderJson; }
  std::string orderJson;
};
