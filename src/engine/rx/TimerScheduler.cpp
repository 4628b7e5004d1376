/*
 * Steps the timer subscriptions each frame and delivers their values. Start appends a record,
 * Update picks a delta for it, and Step advances its clocks and calls back through Call. Ending a
 * subscription only flags its record; Update erases flagged ones after its loop, so callbacks can
 * start or dispose subscriptions while the list is walked.
 */
#include "engine/rx/TimerScheduler.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine::rx {

TimerScheduler& TimerScheduler::Get() {
  static TimerScheduler s;  // one scheduler per process; ResetEngine() empties it
  return s;
}

uint64_t TimerScheduler::Start(const Observable::Recipe& r, Observable::OnNext onNext, Action onCompleted,
                               Callback<void(const std::string&)> onError) {
  auto s = std::make_unique<Sub>();
  s->id = nextId_++;
  s->r = r;
  s->onNext = std::move(onNext);
  s->onCompleted = std::move(onCompleted);
  s->onError = std::move(onError);
  s->startFrame = Time::frameCount();
  uint64_t id = s->id;
  if (r.take == 0) {
    // Take(0) completes at once, before any time passes.
    s->ended = true;
    Call(*s, "OnCompleted", [&] { s->onCompleted(); });
    // The record never enters the list, so the returned id already reads as inactive.
    return id;
  }
  subs_.push_back(std::move(s));
  return id;
}

TimerScheduler::Sub* TimerScheduler::Find(uint64_t id) {
  for (auto& s : subs_)
    if (s->id == id) return s.get();
  return nullptr;
}

const TimerScheduler::Sub* TimerScheduler::Find(uint64_t id) const {
  for (auto& s : subs_)
    if (s->id == id) return s.get();
  return nullptr;
}

void TimerScheduler::Dispose(uint64_t id) {
  if (Sub* s = Find(id)) s->ended = true;
}

// A dead owner makes this false at once, though the record stays listed until a later Step flags
// it.
bool TimerScheduler::IsActive(uint64_t id) const {
  const Sub* s = Find(id);
  return s && !s->ended && (!s->hasOwner || s->owner.Alive());
}

void TimerScheduler::SetOwner(uint64_t id, const Object& owner) {
  if (Sub* s = Find(id)) {
    s->owner = OwnerRef::Of(&owner);
    s->hasOwner = true;
  }
}

int TimerScheduler::ActiveCount() const {
  int n = 0;
  for (auto& s : subs_)
    if (!s->ended) ++n;
  return n;
}

bool TimerScheduler::Call(Sub& s, const char* what, const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Exception in a timer subscription's ") + what + ": " + e.what());
  } catch (...) {
    Debug::LogException(std::string("Unknown exception in a timer subscription's ") + what);
  }
  s.ended = true;
  return false;
}

void TimerScheduler::Step(Sub& s, float dt) {
  if (s.hasOwner && !s.owner.Alive()) {
    s.ended = true;
    return;
  }
  // The subscription's callbacks have owners too: an owner gone ends the subscription silently.
  if (s.onNext && !s.onNext.OwnerAlive()) {
    s.ended = true;
    return;
  }
  s.elapsed += dt;
  s.sinceValue += dt;
  if (s.elapsed >= s.r.due) {
    int64_t value = s.count++;
    // The callback may dispose this very subscription, so ended is checked again and no completion
    // follows.
    if (!Call(s, "OnNext", [&] { s.onNext(value); }) || s.ended) return;
    s.sinceValue = 0;
    bool done = s.r.period < 0 || (s.r.take >= 0 && s.count >= s.r.take);
    if (done) {
      s.ended = true;
      Call(s, "OnCompleted", [&] { s.onCompleted(); });
      return;
    }
    // With due 2 and period 0.5, reaching 2.25 leaves 0.25 towards the next value. Reaching 2.75
    // leaves 0.75, over a full period, and is cut to 0.
    s.elapsed -= s.r.due;
    s.r.due = s.r.period;
    // At most one value a frame: a long frame does not burst out the values it skipped.
    if (s.elapsed >= s.r.due) s.elapsed = 0;
    return;
  }
  // Reached only when no value was due, so a value and a time-out falling in the same frame give
  // the value.
  if (s.r.timeout >= 0 && s.sinceValue >= s.r.timeout) {
    s.ended = true;
    Call(s, "OnError", [&] {
      if (s.onError) {
        s.onError("Timeout");
      } else {
        Debug::LogException("TimeoutException: the timer produced no value within " +
                            std::to_string(s.r.timeout) + " s");
      }
    });
  }
}

void TimerScheduler::Update(float unscaledDt, float scaledDt) {
  updating_ = true;
  int64_t frame = Time::frameCount();
  // Callbacks can grow the list; the size taken here keeps new records out of this pass. Records
  // are held by pointer, so s survives a reallocation of the vector.
  const size_t n = subs_.size();
  for (size_t i = 0; i < n; ++i) {
    Sub& s = *subs_[i];
    if (s.ended || s.startFrame >= frame) continue;
    float dt = s.r.frames ? 1.0f : (s.r.source == TimeSource::Unscaled ? unscaledDt : scaledDt);
    Step(s, dt);
  }
  updating_ = false;
  std::erase_if(subs_, [](const std::unique_ptr<Sub>& s) { return s->ended; });
}

// nextId_ is kept, so a handle from before the reset cannot match a later subscription.
void TimerScheduler::Reset() {
  subs_.clear();
  updating_ = false;
}

}  // namespace engine::rx
