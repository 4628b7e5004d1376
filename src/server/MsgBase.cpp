/*
 * Builds the address, query and body of a game server request and hands the finished response on.
 * GetUrl refreshes the shared query fields on every call, so a reused message carries current
 * times.
 */
#include "server/MsgBase.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "engine/app/Screen.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "server/ServerWire.h"

std::string MsgBase::Url() const {
  return ServerWire::BaseUrl(static_cast<int>(GameConst::GAME_MODE),
                             engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer);
}

std::string MsgBase::GetPayload() { return ServerVOText::Write(mPayload); }

std::string MsgBase::GetUrl() {
  SetForms(NetMsgKey::MSGKEY_UTS_TIME, std::to_string(Orv::TimeManager::GetTimeStamp(true)));
  NativeManager* native = SDKManager::Instance().nativeManager.get();
  std::string version = native ? native->GetVersionCode() : std::string();
  SetForms(NetMsgKey::MSGKEY_VERSION, version.empty() ? "1.0.0" : version);
  SetForms(NetMsgKey::MSGKEY_UTS_TIME_MS, std::to_string(Orv::TimeManager::GetTimeStamp(false)));
  // Runs after the common fields, so a message can add its own parameters or replace a common one
  // before the query is joined.
  SetCustomParams();
  return Url() + getRequestURI() + "?" + HttpHelper::joinParams(mForms);
}

// The payload goes in as a string, not as nested JSON, so its quotes are escaped and a reader has
// to parse twice.
std::optional<std::string> MsgBase::GetData() {
  return engine::json::Dump(nlohmann::ordered_json{{NetMsgKey::MSGKEY_PAYLOAD, GetPayload()}});
}

void MsgBase::SetForms(const std::string& key, const std::string& value) { mForms.insert_or_assign(key, value); }

// The message's own OnResponse runs before the registered completion, which can therefore rely on
// what it did.
void MsgBase::_OnResponse(engine::net::WebRequest& request) {
  OnResponse(request);
  if (callback) {
    // The completion may hand this message in again and replace its own callback meanwhile.
    Completion run = callback;
    run(*this, request);
  }
}

void MsgBase::Dispose() {
  callback = nullptr;
  mForms.clear();
  mPayload.clear();
}
