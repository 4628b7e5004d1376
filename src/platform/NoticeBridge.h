#pragma once
// The desktop stand-ins of com.tessel.gamebridge.Notification and FirebaseNotification. Pending local
// notifications are kept in "notice_schedule.json" in the persistent data folder: a JSON array of
// {"tag", "fireAt" (Unix seconds), "text"}, one entry per tag, replaced atomically on every change, so a
// kill leaves the old or the new schedule. "setNotice" adds or replaces, "closeNotic" withdraws. A broken
// schedule file is logged and read as empty.
//
// The push permission: "setPushStatus" asks for it, and the scripted answer (`pushAnswer`, default the
// setting "push_permission", "granted" or "refused") is what "getPushStatus" gives from the next frame
// on, as when the player answers the system dialog while the game is in the background: at the start
// of that frame the application goes to the background, the answer is set and it comes back (its
// pause and resume hooks run). Like the device's own setting, the answer outlives the program: it is
// kept in "notice_permission.json" ({"granted": true|false}) beside the schedule and read when the
// bridge is first used in a run; a missing or broken file reads as not granted.
// "getPushOpenValue" is NativeBridge::pushOpenTag ("-1" unless the program was started with
// --push-open TAG). The push token is a fixed text that is no token; topic subscriptions are logged.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/NativeBridge.h"

class NoticeBridge {
 public:
  static constexpr const char* kFileName = "notice_schedule.json";
  static constexpr const char* kPermissionFileName = "notice_permission.json";
  struct Entry {
    std::string tag;
    int64_t fireAt = 0;
    std::string text;
  };

  static NoticeBridge& Instance();
  static void Install(Orv::NativeBridge& bridge);
  static std::string FilePath();
  // The schedule as the file holds it (empty for a missing or broken file).
  static std::vector<Entry> Read();

  NoticeBridge();

  std::string pushAnswer;  // "granted" or "refused"; empty: the setting
  bool pushGranted = false;

 private:
  static void Write(const std::vector<Entry>& entries);
  static std::string PermissionPath();
  // Sets the permission and keeps it for the next run.
  void SetGranted(bool granted);
};
