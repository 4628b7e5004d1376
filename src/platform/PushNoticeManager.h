#pragma once
// The local notifications that call the player back. Going to the background schedules up to three
// (a word still missing in the running level, the end of the soonest building work, the end of the
// running restaurant event); coming back withdraws all three, whether or not they were scheduled.
// Nothing happens before Init (called once during loading), so the first loading schedules nothing.
// Every notice needs the player's notice switch on and the platform permission granted.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Orv {

enum class PushNoticeTag : int32_t {
  OFF_LINE = 101,           // a word is still missing
  BUILD_COMPLETE = 102,     // building work finishes
  BIGEVENT_COMPLETE = 103,  // the restaurant event ends
};

}  // namespace Orv

class PushNoticeManager {
 public:
  static PushNoticeManager& Instance();
  static PushNoticeManager& GetInstance() { return Instance(); }

  void Init();
  // Going to the background: the word, build and event notices, in that order.
  void OpenPushNotice();
  // Coming back: withdraws the three.
  void ClosePushNotice();
  void RemoveNoticeAll();
  static std::string GetTagString(Orv::PushNoticeTag tag);

  void SetOffLineNotice();
  void SetNoticeBuildComplete();
  void SetNoticeBigEventComplete();

  // "EventPushConfig": the event notice is not scheduled when the event ends inside a window
  // "start,end" of local hours (both included). A window that is not two integers makes the whole
  // constant count as absent.
  static bool InQuietHours(const std::string& windows, int hour);

 private:
  std::vector<std::pair<const void*, std::function<void()>>> foregroundWatchers_;

 public:

  // Views that wait for the app to come back (the notification pop-up reads the permission then). The
  // scene entry's resume reaches them through OnForeground, also before Init.
  void OnForeground();
  void AddForegroundWatcher(const void* key, std::function<void()> fn);
  void RemoveForegroundWatcher(const void* key);

  bool IsInit = false;
  int scheduledBatches = 0;  // how many times the notices were scheduled
};
