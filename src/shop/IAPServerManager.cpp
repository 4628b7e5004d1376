#include "shop/IAPServerManager.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "server/NetManager.h"
#include "server/ServerManager.h"
#include "shop/IAPVerifyMsg.h"

IAPServerManager& IAPServerManager::Instance() { return engine::Singleton<IAPServerManager>::Instance(); }

bool IAPServerManager::VerifyOrderRequest(const std::string& orderJson,
                                          std::function<void(bool accepted, const std::string& data)> done) {
  if (!ServerManager::Instance().isLoginSuccess) return false;
  NetManager::Instance().Send(std::make_shared<IAPVerifyMsg>(orderJson),
                              [done = std::move(done)](MsgBase&, engine::net::WebRequest& request) {
                                Orv::EventManager::Instance().DispatchEvent(UserEventType::CLOSE_NET_LOADING_VIEW);
                                const auto body = ServerManager::ParsingServerData(request);
                                const auto reply = body ? nlohmann::json::parse(*body, nullptr, false) : nlohmann::json();
                                const int code = reply.is_object() ? reply.value("code", 0) : 0;
                                const bool accepted = code == 200 || code == 685;
                                if (!accepted) engine::Debug::LogWarning("IAPServerManager: the order was not verified (code " + std::to_string(code) + ")");
                                if (done) done(accepted, accepted && reply.contains("data") ? reply["data"].dump() : std::string());
                              });
  return true;
}
