#pragma once
// A test's calls to the store stand-in of its server (tools/gameserver's /store/ endpoints), made as the
// test store bridge makes them: a sale for a buyer and an account, the buyer's open orders. The requests
// are stepped here until they end (at most 10 s); null when the store answered no JSON.
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "support/GameServerProcess.h"

namespace testsupport {

inline nlohmann::ordered_json StoreCall(const GameServerProcess& server, const std::string& call,
                                        const nlohmann::ordered_json& body) {
  auto request = engine::net::WebRequest::Post(server.StoreUrl("/store/" + call), body.dump(), "application/json");
  request->Send();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
    engine::net::Net::WaitForActivity(10);
    engine::net::Net::Step();
  }
  if (!request->IsDone() || request->IsNetworkError() || request->IsHttpError()) return nullptr;
  nlohmann::ordered_json answer = nlohmann::ordered_json::parse(request->Text(), nullptr, false);
  return answer.is_discarded() ? nlohmann::ordered_json() : answer;
}

// An order the store sold: {"orderId","productId","purchaseToken",...}.
inline nlohmann::ordered_json StoreSale(const GameServerProcess& server, const std::string& productId,
                                        const std::string& account, const std::string& buyer = "test-buyer") {
  return StoreCall(server, "purchase", {{"productId", productId}, {"account", account}, {"buyer", buyer}});
}

}  // namespace testsupport
