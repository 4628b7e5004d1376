#include "core/TimeManager.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"

namespace Orv {

TimeManager& TimeManager::Instance() { return engine::Singleton<TimeManager>::Instance(); }

std::shared_ptr<TimeManager::ScheduleEvent> TimeManager::ScheduleEvent::CreateScheduleEvent(
    float duration, int repeatTimes, ScheduleAction action, float delay, ScheduleTarget target,
    std::function<void(ScheduleEvent&)> done) {
  auto e = std::make_shared<ScheduleEvent>();
  e->target = target;
  e->duration = duration;
  e->delay = delay;
  e->repeatTimes = repeatTimes;
  e->updateAction = std::move(action);
  e->OnDoneCallback = std::move(done);
  return e;
}

void TimeManager::ScheduleEvent::Update(float dt) {
  if (isDone) {
    if (OnDoneCallback) OnDoneCallback(*this);
    return;
  }
  if (isFirstFrame) {
    isFirstFrame = false;
    return;
  }
  if (delay >= 0 && delayCount < delay) {
    delayCount += dt;
    if (delayCount >= delay) ExecAction(delayCount);
    return;
  }
  durationCount += dt;
  if (durationCount >= duration) {
    ExecAction(durationCount);
    durationCount = 0;  // the excess is dropped on purpose
  }
}

void TimeManager::ScheduleEvent::ExecAction(float elapsed) {
  if (!updateAction || target.IsDestroyed()) return;
  // A throwing action counts as a run (a once-timer does not throw again every frame) and the
  // other timers still advance.
  try {
    updateAction(elapsed);
  } catch (const std::exception& e) {
    engine::Debug::LogException("Exception in timer " + Describe() + ": " + e.what());
  } catch (...) {
    engine::Debug::LogException("Unknown exception in timer " + Describe());
  }
  ++repeatCount;
  if (repeatTimes >= 0 && repeatCount >= repeatTimes) isDone = true;
}

std::string TimeManager::ScheduleEvent::Describe() const {
  const std::string& key = updateAction.Key().key;
  // A bound member's key is its mangled pointer, which says nothing to a reader; a lambda's key was
  // chosen by its author.
  bool readable = !key.empty() && key.find('#') == std::string::npos;
  std::string text = readable ? "'" + key + "'" : "(unnamed)";
  text += " every " + engine::NumberFormat::ToString(duration) + " s";
  return text;
}

void TimeManager::Add(std::shared_ptr<ScheduleEvent> timer) {
  timer->seq_ = nextSeq_++;
  if (timer->target.IsNone()) {
    eventList_.push_back(std::move(timer));
  } else {
    targetEventList_[timer->target].push_back(std::move(timer));
  }
}

void TimeManager::Schedule(ScheduleTarget target, const ScheduleAction& action, float duration, int repeatTimes,
                           float delay) {
  Add(ScheduleEvent::CreateScheduleEvent(duration, repeatTimes, action, delay, target,
                                         [this](ScheduleEvent& e) { OnScheduleOver(e); }));
}

void TimeManager::ScheduleOnce(const ScheduleAction& action, ScheduleTarget target) {
  Schedule(target, action, 0, 1, -1);
}

void TimeManager::PollUntil(ScheduleTarget owner, const std::string& key, float firstDelay, float interval,
                            std::function<bool()> check) {
  PollAgain(owner, key, firstDelay, interval, std::make_shared<std::function<bool()>>(std::move(check)));
}

void TimeManager::PollAgain(ScheduleTarget owner, const std::string& key, float delay, float interval,
                            std::shared_ptr<std::function<bool()>> check) {
  Schedule(owner, ScheduleAction::Forever([owner, key, interval, check](float) {
    if (!(*check)()) Instance().PollAgain(owner, key, interval, interval, check);
  }, key), delay, 1, -1);
}

namespace {
bool EraseFirst(TimeManager::TimerList& list, const std::function<bool(const TimeManager::ScheduleEvent&)>& pred) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (pred(*list[i])) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}
}  // namespace

void TimeManager::UnSchedule(const ScheduleAction& action, ScheduleTarget target) {
  auto same = [&](const ScheduleEvent& e) { return e.updateAction == action; };
  if (target.IsNone()) {
    EraseFirst(eventList_, same);
    return;
  }
  TimerList* list = targetEventList_.get(target);
  if (!list) return;
  EraseFirst(*list, same);
  if (list->empty()) targetEventList_.erase(target);
}

void TimeManager::ClearSchedule(ScheduleTarget target) {
  std::erase_if(eventList_, [&](const std::shared_ptr<ScheduleEvent>& e) { return e->target == target; });
  targetEventList_.erase(target);
}

void TimeManager::OnScheduleOver(ScheduleEvent& timer) {
  auto self = [&](const ScheduleEvent& e) { return &e == &timer; };
  EraseFirst(eventList_, self);
  if (TimerList* list = targetEventList_.get(timer.target)) EraseFirst(*list, self);
}

template <class Find>
void TimeManager::Walk(Find find, float dt, const ScheduleTarget* owner) {
  TimerList* list = find();
  if (!list || list->empty()) return;
  // Timers only move down (removals) or are appended above (with higher numbers), so the next one
  // due is the highest-placed timer older than the one just advanced: each timer present at the
  // start is advanced at most once, even when an action removes timers below itself.
  uint64_t bound = list->back()->seq_ + 1;
  size_t i = list->size();
  for (;;) {
    list = find();  // the owner's entry may be dropped, or the map moved, by any action
    if (!list || (owner && owner->IsDestroyed())) return;
    if (i > list->size()) i = list->size();
    while (i > 0 && (*list)[i - 1]->seq_ >= bound) --i;
    if (i == 0) return;
    --i;
    std::shared_ptr<ScheduleEvent> timer = (*list)[i];  // kept alive while it runs
    bound = timer->seq_;
    timer->Update(dt);
  }
}

void TimeManager::Update(float dt) {
  Walk([this] { return &eventList_; }, dt, nullptr);

  std::vector<ScheduleTarget> keys;
  keys.swap(keyList_);  // reuses the snapshot's storage; a nested advance would get its own
  keys.clear();
  for (const auto& kv : targetEventList_) keys.push_back(kv.first);
  for (const ScheduleTarget& key : keys) {
    if (key.IsDestroyed()) {
      targetEventList_.erase(key);
      continue;
    }
    Walk([this, &key] { return targetEventList_.get(key); }, dt, &key);
  }
  keys.swap(keyList_);
}

void TimeManager::Clear() {
  eventList_.clear();
  targetEventList_.clear();
}

void TimeManager::Reset() {
  TimeManager& t = Instance();
  t.Clear();
  t.year = t.month = t.day = 0;
}

int TimeManager::TimerCount(ScheduleTarget target) const {
  const TimerList* list = targetEventList_.get(target);
  return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace Orv
