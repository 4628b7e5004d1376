#pragma once
// The platform's notice service: the push permission, the local notifications and the notification
// that opened the app. The base is the neutral default of a platform without a native side (no
// permission, nothing scheduled, "-1", a placeholder token) that also remembers what it was asked, so the
// settings record and the notice rules can be checked against it. NoticeManager_Android calls
// com.tessel.gamebridge.Notification and FirebaseNotification (on the desktop, the stand-in that keeps
// the schedule file); NoticeManager_iOS keeps the defaults.
#include <cstdint>
#include <string>
#include <vector>

class NoticeManager {
 public:
  virtual ~NoticeManager() = default;

  virtual void SubscribeToTopic(const std::string& tag, const std::string& topic) { (void)tag; (void)topic; }
  virtual void UnsubscribeFromTopic(const std::string& tag) { (void)tag; }
  virtual void SetPushState(bool isOn, const std::string& channel);
  virtual bool GetPushState() { return allowPush; }
  // A notification with the tag that fires `time` (seconds, decimal text) from now, showing `tagDesc`.
  virtual void SetNotification(const std::string& time, const std::string& tagKey, const std::string& tagDesc);
  virtual void RemoveNotification(const std::string& tagKey);
  // The tag of the notification that opened the app; "-1" when none did.
  virtual std::string GetPushOpenValue() { return pushOpenValue; }
  // The platform's answer to a push registration, and the local-notification calls of the platforms
  // that schedule them themselves; none of them does anything on this platform.
  virtual void PushCallBack(const std::string& resultJson) { (void)resultJson; }
  virtual void InitNotifiction() {}
  virtual void EveryDayLocalNotification(const std::string& message, const std::string& tag, const std::string& fireTime,
                                         int repeatInterval) {
    (void)message, (void)tag, (void)fireTime, (void)repeatInterval;
  }
  virtual void CancelEveryDayLocalNotification(const std::string& tag) { (void)tag; }
  virtual void RegisterNotification(const std::string& tag, const std::string& message,
                                    const std::string& fireTimeSinceNow, int repeatInterval) {
    (void)tag, (void)message, (void)fireTimeSinceNow, (void)repeatInterval;
  }
  virtual void CancelNotification(const std::string& tag) { (void)tag; }
  virtual std::string GetFCMTokenID() { return "no-push-token-on-this-platform"; }

  std::string pushOpenValue = "-1";
  // What the platform answers for GetPushState (false, as the empty default does).
  bool allowPush = false;

  // A repeating notification's parameters; nothing fills or reads it.
  struct RegisterNoticeParam {
    std::string message, tag, fireTime;
    int repeatInterval = 0;
  };

  struct Request {
    std::string op;  // "SetPushState", "SetNotification", "RemoveNotification"
    std::string channelOrKey;
    std::string desc;
    int64_t time = 0;
    bool on = false;
  };
  std::vector<Request> requests;
};

class NoticeManager_Android : public NoticeManager {
 public:
  void SubscribeToTopic(const std::string& tag, const std::string& topic) override;
  void UnsubscribeFromTopic(const std::string& tag) override;
  void SetPushState(bool isOn, const std::string& channel) override;
  bool GetPushState() override;
  void SetNotification(const std::string& time, const std::string& tagKey, const std::string& tagDesc) override;
  void RemoveNotification(const std::string& tagKey) override;
  std::string GetPushOpenValue() override;
  std::string GetFCMTokenID() override;
};

class NoticeManager_iOS : public NoticeManager {};
