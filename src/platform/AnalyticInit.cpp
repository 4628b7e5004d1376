#include "platform/AnalyticInit.h"

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "platform/AnalyticsBridge.h"
#include "platform/SDKManager.h"
#include "engine/text/NumberFormat.h"

void AnalyticInit::OnEvent(const std::string& eventName, const std::string& paramsJson) {
  Orv::CallTrace::Record("AnalyticInit.OnEvent(" + eventName + "," + paramsJson + ")");
  AnalyticsBridge::LogEvent(eventName, paramsJson);
}

void AnalyticInit::OnUserSet(const std::string& name, int64_t value) {
  Orv::CallTrace::Record("AnalyticInit.OnUserSet(" + name + "," + engine::NumberFormat::ToString(value) + ")");
  AnalyticsBridge::SetUserProperty(name, engine::NumberFormat::ToString(value));
}

void AnalyticInit::OnUserSet(const std::string& name, const std::string& value) {
  Orv::CallTrace::Record("AnalyticInit.OnUserSet(" + name + "," + value + ")");
  AnalyticsBridge::SetUserProperty(name, value);
}

void AnalyticInit::GetLocalDataAnalytic(int step) {
  OnEvent("g_getLocalDataFinish", "{\"g_getLocalDataFinish_index\":" + engine::NumberFormat::ToString(step) + "}");
}

void AnalyticInit::GameLoading(const std::string& eventName, const std::string& step, int64_t milliseconds) {
  engine::json::Value params = engine::json::Value::object();
  params["g_loading_step"] = step;
  params["g_loading_dur"] = milliseconds;
  OnEvent(eventName, engine::json::Dump(params));
}

void AnalyticInit::GameLoadFinish(const std::string& eventName) { OnEvent(eventName, "{}"); }

void AnalyticInit::EnterGame(const std::string& eventName, const std::string& openValue) {
  // The argument is not used: the open value is read again from the notice manager.
  (void)openValue;
  SDKManager& sdk = SDKManager::Instance();
  const std::string open = sdk.noticeManager ? sdk.noticeManager->GetPushOpenValue() : "-1";
  engine::json::Value params = engine::json::Value::object();
  params["g_open_push"] = open == "-1" ? "nopush" : "push";
  OnEvent(eventName, engine::json::Dump(params));
}

void AnalyticInit::EnterGamePushNotice() {
  SDKManager& sdk = SDKManager::Instance();
  const int open = engine::Strings::ToInt(sdk.noticeManager ? sdk.noticeManager->GetPushOpenValue() : "-1", -1);
  const char* kind = open == 101 ? "level" : open == 102 ? "build" : nullptr;
  if (!kind) return;
  engine::json::Value params = engine::json::Value::object();
  params["g_click_notification"] = kind;
  OnEvent("g_notification", engine::json::Dump(params));
}

void AnalyticInit::TownTaskAnalytic() { Orv::CallTrace::Record("AnalyticInit.TownTaskAnalytic"); }
