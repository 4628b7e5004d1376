#pragma once
// The platform's notice service: whether the platform lets the game post notifications, and the
// local notifications it schedules. This base is the platform-neutral default (no permission, nothing
// scheduled); the native variant talks to the bridge. Until that variant exists, the base remembers
// what it was asked, so the settings record and the notice rules can be checked against it.
#include <cstdint>
#include <string>
#include <vector>

class NoticeManager {
 public:
  virtual ~NoticeManager() = default;

  virtual bool GetPushState() { return allowPush; }
  virtual void SetPushState(bool isOn, const std::string& channel);
  virtual void SetNotification(int64_t time, const std::string& tagKey, const std::string& tagDesc);
  virtual void RemoveNotification(const std::string& tagKey);
  // The tag of the notification that opened the app; "-1" when none did.
  virtual std::string GetPushOpenValue() { return pushOpenValue; }
  std::string pushOpenValue = "-1";

  // What the platform answers for GetPushState (false, as the empty default does).
  bool allowPush = false;

  struct Request {
    std::string op;  // "SetPushState", "SetNotification", "RemoveNotification"
    std::string channelOrKey;
    std::string desc;
    int64_t time = 0;
    bool on = false;
  };
  std::vector<Request> requests;
};

