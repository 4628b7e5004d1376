#pragma once
// TimerScheduler: the running subscriptions of reactive timers, stepped once per frame in the
// order they were made ("rx" hook, after late updates). Subscriptions made during the pass start
// counting with the next frame; ended ones leave after the pass.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine::rx {

class TimerScheduler {
 public:
  static TimerScheduler& Get();

  uint64_t Start(const Observable::Recipe& r, Observable::OnNext onNext, Action onCompleted,
                 Callback<void(const std::string&)> onError);
  void Dispose(uint64_t id);
  bool IsActive(uint64_t id) const;
  void SetOwner(uint64_t id, const Object& owner);

  void Update(float unscaledDt, float scaledDt);
  int ActiveCount() const;
  void Reset();

 private:
  struct Sub {
    uint64_t id = 0;
    Observable::Recipe r;
    Observable::OnNext onNext;
    Action onCompleted;
    Callback<void(const std::string&)> onError;
    OwnerRef owner;
    bool hasOwner = false;
    bool ended = false;
    int64_t startFrame = 0;
    float elapsed = 0;         // towards the next value
    float sinceValue = 0;      // for the time-out
    int64_t count = 0;         // values sent
  };
  Sub* Find(uint64_t id);
  const Sub* Find(uint64_t id) const;
  void Step(Sub& s, float dt);
  bool Call(Sub& s, const char* what, const std::function<void()>& f);

  std::vector<std::unique_ptr<Sub>> subs_;
  uint64_t nextId_ = 1;
  bool updating_ = false;
};

}  // namespace engine::rx
