/*
 * Forwards analytics calls to the app's Android class by method name and text arguments, through
 * NativeBridge. The base methods here only write a trace or a debug line, and the Android class
 * overrides them with real bridge calls. SetAccount and FacebookStandardEvent run the base version
 * first, so their trace or log line appears on Android too. The class holds no state, so the calls
 * need no set order here.
 */
#include "platform/AnalyticManager.h"

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "platform/NativeBridge.h"

namespace Orv {

namespace {
const char* const kClass = NativeBridge::kAnalyticsBridge;
// Shorthand for bridge methods whose result is not used; the two getters below go through
// CallString because they need the returned text.
void V(const char* method, NativeBridge::Args args) { NativeBridge::Call0(kClass, method, std::move(args)); }
}  // namespace

void AnalyticManager::SetAccount(const std::string& userId) {
  CallTrace::Record("AnalyticManager.SetAccount(" + userId + ")");
}

void AnalyticManager::LogPurchaseEvent(float localPrice, const std::string& currencyCode, const std::string& payId) {
  engine::Debug::Log("qvo----FB标准事件:内购[" + currencyCode + engine::NumberFormat::ToString(localPrice) +
                     "]:" + payId);
}

// The data argument is left unnamed because the base writes only the event name to the log.
void AnalyticManager::SendFirebaseEvent(const std::string& eventName, const std::string&) {
  engine::Debug::Log("mac-FirebaseEvent:[" + eventName + "]");
}

void AnalyticManager::FacebookStandardEvent(const std::string& eventName) {
  engine::Debug::Log("qvo----FB标准事件[" + eventName + "]");
}

// The value is written by the type the variant holds, so text 5 becomes "5" in quotes and integer
// 5 stays bare. Key "level" with integer 5 gives {"level" : 5 }. An empty string still gives a
// pair of quotes; only the valueless state returns an empty result.
std::string AnalyticManager::UserPropertyText(const std::string& key, const UserPropertyValue& value) {
  std::string text;
  if (const auto* s = std::get_if<std::string>(&value))
    text = engine::json::Dump(engine::json::Value(*s));
  else if (const auto* i = std::get_if<int64_t>(&value))
    text = engine::NumberFormat::ToString(*i);
  else if (const auto* b = std::get_if<bool>(&value))
    text = *b ? "true" : "false";
  else
    return "";
  // The key goes through the JSON writer as well, so a quote or backslash in it is escaped and the
  // object stays parseable.
  return "{" + engine::json::Dump(engine::json::Value(key)) + " : " + text + " }";
}

void AnalyticManager_Android::SetAccount(const std::string& userId) {
  AnalyticManager::SetAccount(userId);
  V("setAccount", {userId});
}
void AnalyticManager_Android::OnEvent(const std::string& eventName, const std::string& data) {
  V("onEvent", {eventName, data});
}
void AnalyticManager_Android::SetUserProperty(const std::string& key, const UserPropertyValue& value) {
  const std::string text = UserPropertyText(key, value);
  // An empty text means the property has no value, and then no bridge call is made.
  if (!text.empty()) V("setUserProperties", {text});
}
// Uses the same bridge method as SetUserProperty but passes the text on unchanged, so the caller
// must supply a complete JSON object.
void AnalyticManager_Android::SetUserProperties(const std::string& data) { V("setUserProperties", {data}); }
void AnalyticManager_Android::SetUserOnce(const std::string& key, const std::string& value) {
  V("setOnceProperty", {key, value});
}
void AnalyticManager_Android::UserAdd(const std::string& key, const std::string& value) {
  V("setAddedProperty", {key, value});
}
void AnalyticManager_Android::LogPurchaseEvent(float localPrice, const std::string& currencyCode,
                                               const std::string& payId) {
  // The price is turned into text first and travels as the first of three arguments; the order
  // must match what the receiver expects.
  V("logPurchaseEvent", {engine::NumberFormat::ToString(localPrice), currencyCode, payId});
}
void AnalyticManager_Android::SendFirebaseEvent(const std::string& eventName, const std::string& data) {
  V("sendFirebaseEvent", {eventName, data});
  engine::Debug::Log("android-FirebaseEvent:[" + eventName + "]");
}
void AnalyticManager_Android::SetFirebaseUserProperty(const std::string& key, const std::string& value) {
  V("setFirebaseUserProperty", {key, value});
}
void AnalyticManager_Android::SendAppsFlyerEvent(const std::string& eventName, const std::string& data) {
  V("sendAppsFlyerEvent", {eventName, data});
  engine::Debug::Log("android-SendAppsFlyerEvent:[" + eventName + "]");
}
void AnalyticManager_Android::SendFacebookEvent(const std::string& eventName, const std::string& data) {
  V("sendFacebookEvent", {eventName, data});
  engine::Debug::Log("android-FacebookeEvent:[" + eventName + "]");
}
std::string AnalyticManager_Android::GetDeeplink() { return NativeBridge::CallString(kClass, "getDeeplink"); }
std::string AnalyticManager_Android::GetOneLinkConversionData() {
  return NativeBridge::CallString(kClass, "getOneLinkConversionData");
}
void AnalyticManager_Android::FacebookStandardEvent(const std::string& eventName) {
  // The base call is made for its debug line; the bridge call after it does the sending.
  AnalyticManager::FacebookStandardEvent(eventName);
  V("FacebookStandardEvent", {eventName});
}
void AnalyticManager_Android::SetPublicEventProperties(const std::string& jsonStr) {
  V("setPublicEventProperties", {jsonStr});
}

}  // namespace Orv
