/*
 * Sends a store order to the server for checking and passes the answer on as an event.
 * VerifyOrderRequest queues the message; VerifyOrderCallback later reads the reply and raises
 * IPA_VERIFY_ORDER_EVENT for codes 200 and 685 only.
 */
#include "shop/IAPServerManager.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "server/NetManager.h"
#include "server/ServerManager.h"
#include "shop/IAPVerifyMsg.h"
#include "shop/VerifyResultData.h"

IAPServerManager& IAPServerManager::Instance() { return engine::Singleton<IAPServerManager>::Instance(); }

// False means nothing was sent because the server login has not succeeded. True means only that
// the request was handed over, not that the order is valid.
bool IAPServerManager::VerifyOrderRequest(const PayEventData& order) {
  if (!ServerManager::Instance().isLoginSuccess) return false;
  NetManager::Instance().Send(std::make_shared<IAPVerifyMsg>(order), [](MsgBase& msg, engine::net::WebRequest& request) {
    IAPServerManager::Instance().VerifyOrderCallback(msg, request);
  });
  return true;
}

void IAPServerManager::VerifyOrderCallback(MsgBase& msg, engine::net::WebRequest& request) {
  // Comes before the checks, so the loading view is told to close on failures too.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW);
  if (request.IsNetworkError() || request.IsHttpError()) {
    engine::Debug::LogWarning("IAPServerManager: the order verification did not reach the server (" + request.Error() + ")");
    return;
  }
  const auto body = ServerManager::ParsingServerData(request);
  engine::json::Value reply;
  // An unreadable or non-object body becomes an empty object, which yields code 0 and is refused
  // below.
  if (!body || !engine::json::TryParseQuiet(*body, reply) || !reply.is_object()) reply = engine::json::Value::object();
  const int code = engine::json::GetInt(reply, "code", 0);
  const std::string data = reply.contains("data") ? engine::json::Dump(reply["data"]) : "null";
  if (code != 200 && code != 685) {
    // The data of a refusal names no secret (the server answers a reason text); the token is never logged.
    engine::Debug::LogWarning("IAPServerManager: the order was not verified (code " + std::to_string(code) + ", " + data + ")");
    return;
  }
  VerifyResultData result;
  // The code travels with the event, so listeners can tell 200 from 685.
  result.serverBackData.code = code;
  result.serverBackData.data = data;
  if (auto* verify = dynamic_cast<IAPVerifyMsg*>(&msg)) result.completeData = verify->GetPayEventData();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::IPA_VERIFY_ORDER_EVENT, result.ToJson());
}
