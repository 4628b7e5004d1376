/*
 * Schedules local notifications when the app leaves the foreground and withdraws them when it
 * returns. OpenPushNotice runs three independent builders; each checks the send switch, works out
 * a delay in seconds from the live game models and either schedules one notice under its fixed tag
 * or returns without one. Because the tags are fixed, withdrawal needs no record of what was
 * scheduled. Apart from that, a list of keyed watchers tells open views that the app is back.
 */
#include "platform/PushNoticeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/NoticeManager.h"
#include "platform/PushNoticeModel.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/LocalizedLang.h"
#include "sceneevents/SceneEventModel.h"
#include "tasks/taskline/TownTaskModel.h"
#include "tasks/taskline/TownTaskVO.h"
#include "town/TownModel.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
using Orv::PushNoticeTag;

// Looked up on each call and not kept, because SDKManager::InitSDK replaces the notice manager.
NoticeManager* Notices() { return SDKManager::Instance().noticeManager.get(); }
ObjectManager& Models() { return ObjectManager::GetInstance(); }

bool MaySend() { return Models().pushNoticeModel->CheckSendPushNoticeState(); }

void Schedule(int64_t seconds, PushNoticeTag tag, const std::string& text) {
  if (NoticeManager* n = Notices())
    n->SetNotification(engine::NumberFormat::ToString(seconds), PushNoticeManager::GetTagString(tag), text);
}
}  // namespace

PushNoticeManager& PushNoticeManager::Instance() { return engine::Singleton<PushNoticeManager>::Instance(); }

// The tag's number as text, so OFF_LINE becomes "101". Scheduling and removal both go through
// here, which keeps the two keys equal.
std::string PushNoticeManager::GetTagString(PushNoticeTag tag) {
  return engine::NumberFormat::ToString(static_cast<int64_t>(tag));
}

void PushNoticeManager::Init() {
  IsInit = true;
  Orv::CallTrace::Record("PushNoticeManager.Init");
  // Clears the three tags at start, so a notice left from an earlier run does not stay pending.
  RemoveNoticeAll();
}

void PushNoticeManager::OpenPushNotice() {
  if (!IsInit) return;
  // Counts calls that got past the IsInit test, even when none of the three builders schedules
  // anything.
  ++scheduledBatches;
  Orv::CallTrace::Record("PushNoticeManager.OpenPushNotice");
  SetOffLineNotice();
  SetNoticeBuildComplete();
  SetNoticeBigEventComplete();
}

// Has no IsInit test, unlike the open and close calls, so views are told in any case. A watcher
// added during the walk is first called on the next return.
void PushNoticeManager::OnForeground() {
  // A watcher may close its view and remove itself: walk a copy.
  const auto watchers = foregroundWatchers_;
  for (const auto& [key, fn] : watchers)
    if (fn) fn();
}

void PushNoticeManager::ClosePushNotice() {
  if (!IsInit) return;
  Orv::CallTrace::Record("PushNoticeManager.ClosePushNotice");
  RemoveNoticeAll();
}

void PushNoticeManager::RemoveNoticeAll() {
  NoticeManager* n = Notices();
  if (!n) return;
  for (PushNoticeTag tag : {PushNoticeTag::OFF_LINE, PushNoticeTag::BUILD_COMPLETE, PushNoticeTag::BIGEVENT_COMPLETE})
    n->RemoveNotification(GetTagString(tag));
}

void PushNoticeManager::SetOffLineNotice() {
  if (!MaySend()) return;
  int64_t playTime = 0;
  if (const Orv::GameDataVO* level = Models().gameDataModel->GetGameDataVO(GameViewLogicData::Instance().m_gameCsvType)) {
    // Time stored for the level plus the time of the current stretch. The cap at 1e15 keeps the
    // cast to int64_t in range, and a negative sum becomes 0.
    const double seconds = static_cast<double>(level->passTime) + engine::Time::timeSinceLevelLoad() - level->beginTime;
    playTime = seconds > 0 ? static_cast<int64_t>(std::trunc(std::min(seconds, 1e15))) : 0;
  }
  const PushNoticeVO config = Models().pushNoticeModel->GetLocalConfigVO();
  const std::optional<std::string> word = GameViewLogicData::Instance().GetRestOneWord();
  if (!word) return;
  // Blocks the notice while the level has been played for less than the limit. With the default
  // limit of 500, a play time of 499 returns and 500 goes on; 0, which also stands for no level
  // data, goes on too.
  if (playTime >= 1 && playTime < config.levelPlayOverTime) return;
  Schedule(config.offlineTimePushWord, PushNoticeTag::OFF_LINE,
           LocalizedLang::GetUIValueByKey(std::string("push_notifition_1"), std::vector<std::string>{*word}));
}

void PushNoticeManager::SetNoticeBuildComplete() {
  if (!MaySend()) return;
  const std::vector<TownTaskVO*> tasks = Models().townTaskModel->GetReceiveTaskList();
  if (tasks.empty()) return;
  // Finds the smallest positive time left, as one tag can carry one notice. Times of 300, 0 and
  // 120 seconds give 120; if no task has time left, nothing is scheduled.
  std::optional<int64_t> soonest;
  for (TownTaskVO* task : tasks) {
    if (!task || task->Timer < 1) continue;
    int64_t left = 0;
    // Building work takes its time from the town model by BuildID, a plain timer from the task
    // itself. Other task types are passed over, since continue here moves the loop to the next
    // task.
    switch (task->TaskType) {
      case TownTaskType::BUILD:
      case TownTaskType::PROP_TIMER: left = Models().townModel->GetCompleteTime(task->BuildID); break;
      case TownTaskType::Timer: left = task->GetCompleteTaskTime(false); break;
      default: continue;
    }
    if (left < 1) continue;
    if (!soonest || left < *soonest) soonest = left;
  }
  if (!soonest) return;
  Schedule(*soonest, PushNoticeTag::BUILD_COMPLETE, LocalizedLang::GetUIValueByKey(std::string("push_notifition_2")));
}

void PushNoticeManager::SetNoticeBigEventComplete() {
  if (!MaySend()) return;
  const SceneEventModel& events = *Models().sceneEventModel;
  if (events.userSceneEventVO.CurSceneEventRestID < 1) return;
  const int64_t remaining = events.userSceneEventVO.EventTime_Duration - events.GetSceneEventPassTime();
  if (remaining < 1) return;
  const std::string windows = StaticDataManager::GetInstance().getConfigConstant("EventPushConfig", "");
  if (!windows.empty()) {
    // Shifts the end time to local seconds so that the day division below gives local hours. The
    // offset is widened to 64 bits before it is multiplied.
    const int64_t localEnd = engine::Clock::UnixSeconds() + remaining + int64_t{engine::Clock::TimeZoneOffsetMinutes()} * 60;
    // The double remainder keeps the second of the day between 0 and 86399 even for a negative
    // time. Second 81000 gives hour 22.
    const int hour = static_cast<int>(((localEnd % 86400) + 86400) % 86400 / 3600);
    if (InQuietHours(windows, hour)) return;
  }
  Schedule(remaining, PushNoticeTag::BIGEVENT_COMPLETE, LocalizedLang::GetUIValueByKey(std::string("Event_Push_Content")));
}

bool PushNoticeManager::InQuietHours(const std::string& windows, int hour) {
  std::vector<std::pair<int32_t, int32_t>> parsed;
  for (const std::string& w : engine::Strings::Split(windows, ';')) {
    const std::vector<std::string> ends = engine::Strings::Split(w, ',');
    int32_t start = 0, end = 0;
    // All windows are parsed before one is tested, so a bad entry cancels the whole constant even
    // when an earlier window matches. "8,10;x" gives false for hour 9.
    if (ends.size() != 2 || !engine::Strings::TryParse(ends[0], start) || !engine::Strings::TryParse(ends[1], end))
      return false;
    parsed.emplace_back(start, end);
  }
  return std::any_of(parsed.begin(), parsed.end(), [hour](const auto& w) { return w.first <= hour && hour <= w.second; });
}

void PushNoticeManager::AddForegroundWatcher(const void* key, std::function<void()> fn) {
  // Keeps one watcher per key: adding a key again replaces the old function and moves it to the
  // end of the calling order. The key is compared as an address and not followed.
  RemoveForegroundWatcher(key);
  foregroundWatchers_.emplace_back(key, std::move(fn));
}

void PushNoticeManager::RemoveForegroundWatcher(const void* key) {
  std::erase_if(foregroundWatchers_, [key](const auto& w) { return w.first == key; });
}
