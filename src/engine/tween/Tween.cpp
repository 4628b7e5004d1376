/*
 * Runs a tween's clock and its controls. Step uses up the delay and passes the new total time to
 * GotoFull, which splits it into a cycle and a position, renders through the virtual Update and
 * fires the callbacks. Rewind, Complete, Goto and sequences render through GotoFull too, so start
 * values are captured there on first use. Killing only marks the tween; the object stays until its
 * owner destroys it, which is why handles look it up by serial and check that it is still active.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

Tween::~Tween() {
  // The serial stays 0 until the manager takes the tween. Detach keeps the look-up entry, so
  // nested tweens have to remove theirs here as well.
  if (serial_) TweenManager::Get().Forget(serial_);
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
  if (!includeLoops) return complete_ ? duration_ : position_;
  if (complete_) return Duration(true);
  return static_cast<float>(cycle_) * duration_ + position_;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  float d = Duration(includeLoops);
  // Endless tweens are measured against one cycle, so with loops included the result stays at 1
  // from the second cycle on.
  if (std::isinf(d)) d = duration_;
  if (d <= 0) return complete_ ? 1.0f : 0.0f;
  float e = includeLoops ? Elapsed(true) : Elapsed(false);
  return e >= d ? 1.0f : e / d;
}

float Tween::FullLength() const {
  int loops = loops_ < 0 ? 1 : loops_;
  return duration_ * static_cast<float>(loops);
}

float Tween::EasedFraction(float t) const {
  if (curve_) {
    float span = curve_->EndTime();
    // Stretches t over the curve's keys: with an end time of 2, a t of 0.5 samples the curve at 1.
    return curve_->Evaluate(span > 0 ? t * span : t);
  }
  return Evaluate(ease_, t, overshoot_, period_);
}

void Tween::FireCallback(const Action& cb, const char* which) {
  if (!cb) return;
  try {
    cb.TryInvoke();
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("GLIMMERIX :: An error inside a tween callback (") + which +
                      ") was taken care of: " + e.what());
  } catch (...) {
    Debug::LogWarning(std::string("GLIMMERIX :: An error inside a tween callback (") + which +
                      ") was taken care of");
  }
}

void Tween::LoseTarget() {
  targetLost_ = true;
  // A nested tween only gets the flag, since it still fills its slot in the sequence.
  if (!nested_) DieSilently();
}

void Tween::RenderCycle(int cycle, float pos) {
  // A zero-length tween renders straight at its end.
  float t = duration_ > 0 ? pos / duration_ : 1.0f;
  if (t > 1) t = 1;
  // Odd yoyo cycles are mirrored: 0.5 s into a 2 s cycle gives 0.25, rendered as 0.75.
  if (loopType_ == LoopType::Yoyo && cycle % 2 == 1) t = 1 - t;
  incrementalCycles_ = loopType_ == LoopType::Incremental ? cycle : 0;
  Update(t);
}

// With a duration of 2 and 3 loops, 4.5 s gives cycle 2 at 0.5, while 6 s gives cycle 2 at 2, the
// end of the last cycle and not the start of another. Rendering and callbacks can both kill the
// tween, so killed_ is tested again after each of them.
bool Tween::GotoFull(float full, bool fire) {
  if (killed_) return false;
  if (!initialized_) {
    // Set before Startup, so a failed capture is not tried again on the next render.
    initialized_ = true;
    if (!Startup()) {
      LoseTarget();
      if (killed_) return false;
    }
  }
  if (!started_) {
    started_ = true;
    if (fire) FireCallback(onStart_, "OnStart");
    if (killed_) return false;
  }
  bool endless = loops_ < 0;
  if (full < 0) full = 0;
  bool toEnd = false;
  int newCycle;
  float pos;
  if (!endless && full >= FullLength()) {
    toEnd = true;
    newCycle = loops_ - 1;
    pos = duration_;
  } else if (duration_ <= 0) {
    // An endless zero-length tween just sits at its end.
    newCycle = cycle_;
    pos = 0;
  } else {
    newCycle = static_cast<int>(std::floor(full / duration_));
    pos = full - static_cast<float>(newCycle) * duration_;
    if (pos < 0) pos = 0;
    if (pos > duration_) pos = duration_;
  }

  if (newCycle > cycle_) {
    // Each cycle passed is rendered at its end and reported once. cycle_ moves on only after the
    // callback, which therefore still sees the finished cycle as the current one.
    while (cycle_ < newCycle) {
      RenderCycle(cycle_, duration_);
      if (killed_) return false;
      if (fire) FireCallback(onStepComplete_, "OnStepComplete");
      if (killed_) return false;
      ++cycle_;
      OnCycleBegin(cycle_);
      if (killed_) return false;
    }
  } else if (newCycle < cycle_) {
    // Going back sets the cycle directly, with no step callbacks for the cycles between.
    cycle_ = newCycle;
  }
  position_ = pos;
  RenderCycle(cycle_, pos);
  if (killed_) return false;
  if (fire) FireCallback(onUpdate_, "OnUpdate");
  if (killed_) return false;
  if (toEnd) {
    if (!complete_) {
      // Set before the callbacks, so IsComplete is already true inside them and a repeated render
      // at the end does not report completion twice.
      complete_ = true;
      if (fire) {
        FireCallback(onStepComplete_, "OnStepComplete");
        if (killed_) return false;
        FireCallback(onComplete_, "OnComplete");
        if (killed_) return false;
      }
    }
  } else {
    complete_ = false;
  }
  return true;
}

void Tween::Step(float dt) {
  if (killed_ || !playing_ || complete_) return;
  if (LinkLost() || (target_.WasSet() && !target_.IsAlive())) {
    // Ends without OnKill, unlike Kill.
    DieSilently();
    return;
  }
  if (!delayDone_) {
    elapsedDelay_ += dt;
    if (elapsedDelay_ < delay_) return;
    // Time beyond the delay goes into the first cycle: with a delay of 1, 0.9 already waited and a
    // step of 0.3, the tween starts 0.2 s in.
    dt = elapsedDelay_ - delay_;
    elapsedDelay_ = delay_;
    delayDone_ = true;
  }
  GotoFull(Elapsed(true) + dt, true);
}

void Tween::Play() {
  if (nested_) return;
  playing_ = true;
}

void Tween::Pause() {
  if (nested_) return;
  playing_ = false;
}

void Tween::TogglePause() {
  if (nested_) return;
  playing_ = !playing_;
}

// initialized_ and started_ stay set, so a replay uses the start values captured first and does
// not fire OnStart again. A tween that has not rendered yet is not rendered here, which leaves the
// capture for its real start.
void Tween::Rewind(bool includeDelay) {
  if (nested_ || killed_) return;
  if (initialized_) {
    GotoFull(0, false);
    OnRewound();
  }
  cycle_ = 0;
  position_ = 0;
  complete_ = false;
  if (includeDelay) {
    elapsedDelay_ = 0;
    delayDone_ = false;
  }
  playing_ = false;
}

void Tween::Restart(bool includeDelay) {
  if (nested_ || killed_) return;
  Rewind(includeDelay);
  playing_ = true;
}

bool Tween::Complete(bool withCallbacks) {
  if (nested_) {
    Debug::LogWarning("Complete() on a tween inside a sequence is ignored; complete the sequence");
    return false;
  }
  if (killed_ || loops_ < 0) return false;
  delayDone_ = true;
  elapsedDelay_ = delay_;
  SetInternalCallbacks(withCallbacks);
  bool alive = complete_ || GotoFull(FullLength(), true);
  // Switched back on for tweens that outlive completion and may be played again.
  SetInternalCallbacks(true);
  if (alive && !killed_ && autoKill_) Kill(false);
  return true;
}

void Tween::Kill(bool complete) {
  if (nested_) {
    Debug::LogWarning("Kill() on a tween inside a sequence is ignored; kill the sequence");
    return;
  }
  if (killed_) return;
  if (complete && loops_ >= 0 && !complete_) {
    bool autoKill = autoKill_;
    autoKill_ = false;  // Complete must not kill first: OnKill fires once, below
    Complete(false);
    autoKill_ = autoKill;
    if (killed_) return;
  }
  // Set before OnKill, so a second Kill from inside the callback returns at once.
  killed_ = true;
  FireCallback(onKill_, "OnKill");
}

// Skips any delay still running. Without andPlay the playing state stays as it was; a paused tween
// renders once and remains paused.
void Tween::Goto(float to, bool andPlay) {
  if (nested_ || killed_) return;
  delayDone_ = true;
  elapsedDelay_ = delay_;
  GotoFull(to, true);
  if (andPlay) playing_ = true;
}

// ---- TweenHandle

Tween* TweenHandle::Get() const {
  if (!serial_) return nullptr;
  Tween* t = TweenManager::Get().Find(serial_);
  // Killed tweens can still be found until they are swept, so they are filtered out here.
  return t && t->IsActive() ? t : nullptr;
}
bool TweenHandle::IsPlaying() const {
  Tween* t = Get();
  return t && t->IsPlaying();
}
bool TweenHandle::IsComplete() const {
  Tween* t = Get();
  return t && t->IsComplete();
}
float TweenHandle::Elapsed(bool includeLoops) const {
  Tween* t = Get();
  return t ? t->Elapsed(includeLoops) : 0.0f;
}
void TweenHandle::Play() const {
  if (Tween* t = Get()) t->Play();
}
void TweenHandle::Pause() const {
  if (Tween* t = Get()) t->Pause();
}
void TweenHandle::Restart() const {
  if (Tween* t = Get()) t->Restart();
}
void TweenHandle::Rewind() const {
  if (Tween* t = Get()) t->Rewind();
}
bool TweenHandle::Complete(bool withCallbacks) const {
  Tween* t = Get();
  return t && t->Complete(withCallbacks);
}
void TweenHandle::Kill(bool complete) const {
  if (Tween* t = Get()) t->Kill(complete);
}

}  // namespace engine::tween
