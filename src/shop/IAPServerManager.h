#pragma once
// The server side of a purchase: the order is verified by the game server, only after a successful
// full login. The answer is true for the codes 200 and 685 (already verified); the wait view of the
// purchase is closed when the reply has come.
#include <functional>
#include <string>

class IAPServerManager {
 public:
  static IAPServerManager& Instance();
  // False (and nothing sent) before the full login has succeeded.
  bool VerifyOrderRequest(const std::string& orderJson, std::function<void(bool accepted, const std::string& data)> done);
};
