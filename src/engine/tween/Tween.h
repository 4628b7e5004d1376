#pragma once
// Tween: something that changes over time, on normalised time.
//
// Every tween renders one cycle at a raw fraction t in [0, 1] with Update(t); Step(dt) only moves
// the clock (delay, then loops) and calls Update. Sequences drive their children through the same
// Update(t), so tweens nest. Time is float and leftover time carries over: a cycle skipped by a long
// frame still renders its end, and the remainder goes into the next cycle.
//
// Tweens are owned by the TweenManager (top level) or by their Sequence (nested). A Tween& returned by
// a factory is for chaining settings at once; keep a TweenHandle to reach the tween in later frames.
// Controls (Play, Pause, Complete, Kill …) act on top-level tweens; a nested tween follows its sequence.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

class Sequence;
class TweenManager;

class Tween {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween();

  uint64_t serial() const { return serial_; }
  const std::string& id() const { return id_; }

  // ---- state
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return nested_; }
  bool IsInitialized() const { return initialized_; }
  // One cycle's seconds; with includeLoops all cycles (infinity for endless loops).
  float Duration(bool includeLoops = true) const;
  // Seconds played after the delay.
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  float Delay() const { return delay_; }
  float ElapsedDelay() const { return elapsedDelay_; }
  int Loops() const { return loops_; }
  int CompletedLoops() const { return complete_ ? loops_ : cycle_; }
  // The object the tween belongs to (kill and complete by target find it); null when gone or none.
  Object* Target() const { return target_.GetObject(); }
  ObjectId TargetId() const { return target_.Id(); }
  const void* RawTarget() const { return rawTarget_; }

  // ---- control (top-level tweens; a nested tween logs a warning and is left alone)
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (values included) and playing again.
  void Restart(bool includeDelay = true);
  // Back to the start (values included), paused.
  void Rewind(bool includeDelay = true);
  // Jumps to the end: end values, the tween's own OnStepComplete and OnComplete (and, for sequences,
  // internal callbacks only when withCallbacks). Endless loops cannot complete: false, nothing happens.
  bool Complete(bool withCallbacks = false);
  // Stops for good (OnKill fires); with complete, Complete() first.
  void Kill(bool complete = false);
  // Moves to `to` seconds after the delay (loops included) and renders there.
  void Goto(float to, bool andPlay = false);

  // ---- time
  // Renders one cycle at raw fraction t of its duration (eases applied inside).
  virtual void Update(float t) = 0;
  // Advances a top-level tween by dt seconds: delay first, then cycles. The manager calls it.
  void Step(float dt);

 protected:
  Tween() = default;

  // Captures start values the first time the tween renders; false when the target is gone.
  virtual bool Startup() { return true; }
  // Cycle `cycle` is about to render (sequences rewind their children for a restart).
  virtual void OnCycleBegin(int cycle) { (void)cycle; }
  virtual void OnRewound() {}
  virtual void SetInternalCallbacks(bool on) { internalCallbacks_ = on; }

  float EasedFraction(float t) const;
  // Calls a callback; an exception inside is logged as the library's warning and the frame goes on.
  void FireCallback(const Action& cb, const char* which);
  // The target died: a top-level tween ends silently, a nested one stops writing.
  void LoseTarget();
  void DieSilently() { killed_ = true; }
  bool LinkLost() const { return hasLink_ && !link_.IsAlive(); }
  // Renders at `full` seconds after the delay; false when the tween died on the way.
  bool GotoFull(float full, bool fireCallbacks);
  float FullLength() const;  // delay excluded; endless loops count one cycle (for nesting)
  void RenderCycle(int cycle, float pos);

  // ---- settings
  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;  // -1: endless
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  float overshoot_ = kDefaultOvershoot;
  float period_ = kDefaultPeriod;
  std::shared_ptr<const AnimationCurve> curve_;
  bool autoKill_ = true;
  bool unscaled_ = false;
  float timeScale_ = 1;
  bool relative_ = false;
  HandleBase target_;
  const void* rawTarget_ = nullptr;  // a target that is no scene object (a material)
  HandleBase link_;
  bool hasLink_ = false;
  std::string id_;
  Action onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  // ---- state
  bool playing_ = true;
  bool initialized_ = false;  // start values captured
  bool started_ = false;      // OnStart fired
  bool delayDone_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
  bool targetLost_ = false;
  bool internalCallbacks_ = true;
  float elapsedDelay_ = 0;
  int cycle_ = 0;        // the cycle being played
  float position_ = 0;   // seconds into the cycle
  int incrementalCycles_ = 0;  // cycles to add for incremental loops, read by Update
  uint64_t serial_ = 0;

  friend class TweenManager;
  friend class Sequence;
  template <class Self>
  friend class TweenChain;
};

// Chainable settings, returning the tween's own type: DOMove(...).SetEase(Ease::InSine).SetDelay(1).
template <class Self>
class TweenChain : public Tween {
 public:
  Self& SetEase(Ease e, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod) {
    ease_ = e;
    overshoot_ = overshoot;
    period_ = period;
    curve_.reset();
    return self();
  }
  // The curve, sampled over its own key span, is the ease.
  Self& SetEase(const AnimationCurve& curve) {
    curve_ = std::make_shared<AnimationCurve>(curve);
    ease_ = Ease::InternalCustom;
    return self();
  }
  Self& SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return self();
  }
  // loops: 1 plays once, -1 for ever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (!initialized_) {
      loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
      loopType_ = type;
    }
    return self();
  }
  Self& SetAutoKill(bool on = true) {
    autoKill_ = on;
    return self();
  }
  // true: the tween runs on unscaled time (ignores Time::timeScale).
  Self& SetUpdate(bool isIndependentUpdate) {
    unscaled_ = isIndependentUpdate;
    return self();
  }
  Self& SetTimeScale(float scale) {
    timeScale_ = scale;
    return self();
  }
  Self& SetTarget(const Object* target) {
    target_ = HandleBase(target);
    return self();
  }
  // Names a target that is no scene object (a material) for Kill by that target.
  Self& SetTargetKey(const void* key) {
    rawTarget_ = key;
    return self();
  }
  // The tween ends silently when `o` is gone.
  Self& SetLink(const Object* o) {
    link_ = HandleBase(o);
    hasLink_ = o != nullptr;
    return self();
  }
  Self& SetId(std::string id) {
    id_ = std::move(id);
    return self();
  }
  Self& SetRelative(bool on = true) {
    if (!initialized_) relative_ = on;
    return self();
  }
  Self& OnStart(Action a) { onStart_ = std::move(a); return self(); }
  Self& OnStart(std::function<void()> f) { return OnStart(Action::Forever(std::move(f))); }
  Self& OnUpdate(Action a) { onUpdate_ = std::move(a); return self(); }
  Self& OnUpdate(std::function<void()> f) { return OnUpdate(Action::Forever(std::move(f))); }
  Self& OnStepComplete(Action a) { onStepComplete_ = std::move(a); return self(); }
  Self& OnStepComplete(std::function<void()> f) { return OnStepComplete(Action::Forever(std::move(f))); }
  Self& OnComplete(Action a) { onComplete_ = std::move(a); return self(); }
  Self& OnComplete(std::function<void()> f) { return OnComplete(Action::Forever(std::move(f))); }
  Self& OnKill(Action a) { onKill_ = std::move(a); return self(); }
  Self& OnKill(std::function<void()> f) { return OnKill(Action::Forever(std::move(f))); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// A weak reference to a tween by serial: reads as null once the tween is killed or gone. Every control
// on a dead handle does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(const Tween& t) : serial_(t.serial()) {}  // NOLINT: factories' results convert freely
  TweenHandle(const Tween* t) : serial_(t ? t->serial() : 0) {}  // NOLINT

  Tween* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  bool IsActive() const { return Get() != nullptr; }
  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed(bool includeLoops = true) const;
  void Play() const;
  void Pause() const;
  void Restart() const;
  void Rewind() const;
  bool Complete(bool withCallbacks = false) const;
  void Kill(bool complete = false) const;
  void Reset() { serial_ = 0; }
  bool operator==(const TweenHandle& o) const { return serial_ == o.serial_; }

 private:
  uint64_t serial_ = 0;
};

}  // namespace engine::tween
