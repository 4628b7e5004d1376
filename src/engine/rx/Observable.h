#pragma once
// Reactive timers: observables of tick counts that the frame loop drives.
//
//   Observable::Timer(2.0f).Subscribe([] { ... }).AddTo(*this);   // once, 2 s from the next frame
//   Observable::Interval(0.5f).Take(3).Subscribe([](int64_t i) { ... });
//   Observable::Timer(5).Timeout(2).Subscribe(onNext, onCompleted, onError);  // error after 2 s
//
// An Observable is a recipe; each Subscribe starts its own timer. Time is counted in float seconds
// from the frame after the subscription (as routine waits are), on scaled time unless the source
// says Unscaled; an interval fires at most once a frame and carries its leftover. A subscription ends
// when its timer completes, errors, is disposed, or its owner (AddTo, or the callbacks' owner) is
// gone; an ended subscription never calls again. An exception thrown by a callback is logged and
// ends that subscription.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"

namespace engine::rx {

enum class TimeSource { Scaled, Unscaled };

// A handle to a subscription (IDisposable). Copies name the same subscription.
class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(uint64_t id) : id_(id) {}
  void Dispose() const;
  bool IsDisposed() const;
  // Disposed when `owner` is destroyed.
  const Disposable& AddTo(const Object& owner) const;
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

class Observable {
 public:
  // Fires 0 after `seconds`, then completes.
  static Observable Timer(float seconds, TimeSource source = TimeSource::Scaled);
  // Fires 0 after `dueSeconds`, then 1, 2 … every `periodSeconds`.
  static Observable Timer(float dueSeconds, float periodSeconds, TimeSource source = TimeSource::Scaled);
  // Fires 0, 1, 2 … every `seconds`.
  static Observable Interval(float seconds, TimeSource source = TimeSource::Scaled);
  // Frame-counted forms: after `frames` frames (and every `periodFrames`).
  static Observable TimerFrame(int frames);
  static Observable IntervalFrame(int periodFrames);

  // An error ("Timeout") when no value came within `seconds` of the subscription or of the last value.
  Observable Timeout(float seconds) const;
  // Completes after `count` values.
  Observable Take(int count) const;

  using OnNext = Callback<void(int64_t)>;
  Disposable Subscribe(OnNext onNext, Action onCompleted = {},
                       Callback<void(const std::string&)> onError = {}) const;
  Disposable Subscribe(std::function<void(int64_t)> onNext, std::function<void()> onCompleted = {},
                       std::function<void(const std::string&)> onError = {}) const;
  Disposable Subscribe(std::function<void()> onNext) const;

  struct Recipe {
    float due = 0;
    float period = -1;  // < 0: fires once
    bool frames = false;
    TimeSource source = TimeSource::Scaled;
    float timeout = -1;  // < 0: none
    int take = -1;       // < 0: unlimited
  };
  const Recipe& recipe() const { return r_; }

 private:
  Recipe r_;
};

}  // namespace engine::rx
