#pragma once
// The analytics manager of the platform facade (SDKManager::analyticManager). The base and the iOS
// class build nothing beyond a few debug lines; AnalyticManager_Android hands every call to the app's
// Android class com.tessel.gamebridge.AnalyticsBridge (on the desktop, the stand-in that appends each
// call to files/analytics.jsonl). SetAccount notes itself in Orv::CallTrace
// ("AnalyticManager.SetAccount(<id>)").
#include <cstdint>
#include <string>
#include <variant>

namespace Orv {

// A user property's value: nothing, a text, an integer or a boolean.
using UserPropertyValue = std::variant<std::monostate, std::string, int64_t, bool>;

class AnalyticManager {
 public:
  virtual ~AnalyticManager() = default;
  virtual void SetAccount(const std::string& userId);
  virtual void OnEvent(const std::string& eventName, const std::string& data) { (void)eventName; (void)data; }
  virtual void SetUserProperty(const std::string& key, const UserPropertyValue& value) { (void)key; (void)value; }
  virtual void SetUserProperties(const std::string& data) { (void)data; }
  virtual void SetUserOnce(const std::string& key, const std::string& value) { (void)key; (void)value; }
  virtual void UserAdd(const std::string& key, const std::string& value) { (void)key; (void)value; }
  virtual void EndTimedEvent(const std::string& eventName) { (void)eventName; }
  virtual void LogPurchaseEvent(float localPrice, const std::string& currencyCode, const std::string& payId);
  virtual void SetLaunchData(const std::string& data) { (void)data; }
  virtual void SetNewUser(bool isNewUser) { (void)isNewUser; }
  virtual bool GetNewUser() { return false; }
  virtual void SendFirebaseEvent(const std::string& eventName, const std::string& data);
  virtual void SetFirebaseUserProperty(const std::string& key, const std::string& value) { (void)key; (void)value; }
  virtual void SendAppsFlyerEvent(const std::string& eventName, const std::string& data) { (void)eventName; (void)data; }
  virtual void SendFacebookEvent(const std::string& eventName, const std::string& data) { (void)eventName; (void)data; }
  virtual std::string GetDeeplink() { return ""; }
  virtual std::string GetOneLinkConversionData() { return ""; }
  virtual void FacebookStandardEvent(const std::string& eventName);
  virtual void SetPublicEventProperties(const std::string& jsonStr) { (void)jsonStr; }

  // The one-member object text "setUserProperties" takes: {"key" : value }; empty for no value.
  static std::string UserPropertyText(const std::string& key, const UserPropertyValue& value);
};

class AnalyticManager_Android : public AnalyticManager {
 public:
  void SetAccount(const std::string& userId) override;
  void OnEvent(const std::string& eventName, const std::string& data) override;
  void SetUserProperty(const std::string& key, const UserPropertyValue& value) override;
  void SetUserProperties(const std::string& data) override;
  void SetUserOnce(const std::string& key, const std::string& value) override;
  void UserAdd(const std::string& key, const std::string& value) override;
  void LogPurchaseEvent(float localPrice, const std::string& currencyCode, const std::string& payId) override;
  void SendFirebaseEvent(const std::string& eventName, const std::string& data) override;
  void SetFirebaseUserProperty(const std::string& key, const std::string& value) override;
  void SendAppsFlyerEvent(const std::string& eventName, const std::string& data) override;
  void SendFacebookEvent(const std::string& eventName, const std::string& data) override;
  std::string GetDeeplink() override;
  std::string GetOneLinkConversionData() override;
  void FacebookStandardEvent(const std::string& eventName) override;
  void SetPublicEventProperties(const std::string& jsonStr) override;
};

class AnalyticManager_iOS : public AnalyticManager {};

}  // namespace Orv
