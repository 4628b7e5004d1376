#include "server/ServerMessages.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "core/ObjectManager.h"
#include "engine/base/Time.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/UserDataModel.h"
#include "server/FacebookModel.h"

namespace {
using Json = nlohmann::ordered_json;

NativeManager& Native() {
  SDKManager& sdk = SDKManager::Instance();
  if (!sdk.nativeManager) sdk.nativeManager = std::make_unique<NativeManager>();
  return *sdk.nativeManager;
}

// The device fields of both logins.
void AddDevice(Json& body, bool withDevice) {
  NativeManager& native = Native();
  if (withDevice) body["device"] = native.GetDeviceID();
  const std::string channel = native.GetAppChannel();
  body["channel"] = channel;
  body["channelId"] = channel;
  body["platform"] = native.GetDeviceModel();
  // The hours of the offset, truncated towards zero (+5:30 gives 5, -9:30 gives -9).
  body["timezone"] = engine::Clock::TimeZoneOffsetMinutes() / 60;
}
}  // namespace

std::optional<std::string> LoginGetIDMsg::GetData() {
  Json body = Json::object();
  AddDevice(body, true);
  return engine::json::Dump(body);
}

std::optional<std::string> LoginMsg::GetData() {
  ObjectManager& models = ObjectManager::GetInstance();
  UserDataModel& user = *models.userDataModel;
  Json body = Json::object();
  body["avatar"] = user.CharacterID();
  body["name"] = user.UserName();
  if (FacebookModel* facebook = models.facebookModel.get(); facebook && !facebook->GetFBindingID().empty())
    body[facebook->GetThirdLoginKey()] = facebook->GetFBindingID();
  body["device"] = Native().GetDeviceID();
  if (user.IsFirstEnterGame()) AddDevice(body, false);
  return engine::json::Dump(body);
}

std::optional<std::string> UpdateDataMsg::GetData() {
  std::string body = ServerVOText::UploadBody(mPayload);
  if (body.empty()) return std::nullopt;
  return body;
}

std::optional<std::string> FacebookBindingMsg::GetData() {
  FacebookModel* facebook = ObjectManager::GetInstance().facebookModel.get();
  if (!facebook) return std::nullopt;
  Json body = Json::object();
  body[facebook->GetThirdLoginKey()] = facebook->GetFBLoginID();
  body["token"] = facebook->loginToken;
  return engine::json::Dump(body);
}
