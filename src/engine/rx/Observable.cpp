/*
 * Describes timers as plain values and hands them to the TimerScheduler, which runs them. The
 * factories fill a record, Timeout and Take change a copy of it, and nothing starts before
 * Subscribe. The Disposable that comes back holds an id and asks the scheduler about it; an empty
 * id counts as disposed.
 */
#include "engine/rx/Observable.h"

#include "engine/rx/TimerScheduler.h"

namespace engine::rx {

void Disposable::Dispose() const {
  if (id_) TimerScheduler::Get().Dispose(id_);
}

bool Disposable::IsDisposed() const { return !id_ || !TimerScheduler::Get().IsActive(id_); }

const Disposable& Disposable::AddTo(const Object& owner) const {
  if (id_) TimerScheduler::Get().SetOwner(id_, owner);
  return *this;
}

Observable Observable::Timer(float seconds, TimeSource source) {
  Observable o;
  o.r_.due = seconds < 0 ? 0 : seconds;
  o.r_.source = source;
  return o;
}

// Timer(-1, 2) gives due 0 and period 2.
Observable Observable::Timer(float dueSeconds, float periodSeconds, TimeSource source) {
  Observable o = Timer(dueSeconds, source);
  o.r_.period = periodSeconds < 0 ? 0 : periodSeconds;
  return o;
}

// The due time equals the period, so the first tick waits one full interval.
Observable Observable::Interval(float seconds, TimeSource source) { return Timer(seconds, seconds, source); }

// `due` holds a frame count here, and `frames` marks the unit.
Observable Observable::TimerFrame(int frames) {
  Observable o;
  o.r_.due = static_cast<float>(frames < 0 ? 0 : frames);
  o.r_.frames = true;
  return o;
}

Observable Observable::IntervalFrame(int periodFrames) {
  Observable o = TimerFrame(periodFrames);
  // Copied after TimerFrame has clamped it, so a negative period becomes 0 in both fields.
  o.r_.period = o.r_.due;
  return o;
}

Observable Observable::Timeout(float seconds) const {
  Observable o = *this;
  o.r_.timeout = seconds < 0 ? 0 : seconds;
  return o;
}

Observable Observable::Take(int count) const {
  Observable o = *this;
  o.r_.take = count < 0 ? 0 : count;
  return o;
}

Disposable Observable::Subscribe(OnNext onNext, Action onCompleted, Callback<void(const std::string&)> onError) const {
  return Disposable(TimerScheduler::Get().Start(r_, std::move(onNext), std::move(onCompleted), std::move(onError)));
}

Disposable Observable::Subscribe(std::function<void(int64_t)> onNext, std::function<void()> onCompleted,
                                 std::function<void(const std::string&)> onError) const {
  // Empty functions become empty callbacks and are not wrapped, because calling an empty
  // std::function throws.
  return Subscribe(onNext ? OnNext::Forever(std::move(onNext)) : OnNext(),
                   onCompleted ? Action::Forever(std::move(onCompleted)) : Action(),
                   onError ? Callback<void(const std::string&)>::Forever(std::move(onError))
                           : Callback<void(const std::string&)>());
}

Disposable Observable::Subscribe(std::function<void()> onNext) const {
  return Subscribe(
      [f = std::move(onNext)](int64_t) {
        // The lambda itself is never empty, so the overload above wraps it; an empty f has to be
        // caught here.
        if (f) f();
      },
      {}, {});
}

}  // namespace engine::rx
