/*
 * Owns the top-level tweens in the order they were made and finds tweens by serial, nested ones
 * included. Update sweeps out dead entries, steps what was in the list at that point and sweeps
 * again. Between sweeps, killed tweens and the empty slots left by Detach stay in place, so loops
 * that may run callbacks go by index up to a fixed count and skip both.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine::tween {

TweenManager& TweenManager::Get() {
  static TweenManager manager;  // one tween library per process; ResetEngine() empties it
  return manager;
}

TweenManager::~TweenManager() { Reset(); }

void TweenManager::AddTween(std::unique_ptr<Tween> t) {
  // Serials only go up and Reset leaves the counter alone, so an old handle cannot match a newer
  // tween.
  t->serial_ = nextSerial_++;
  bySerial_[t->serial_] = t.get();
  tweens_.push_back(std::move(t));
}

Tween* TweenManager::Find(uint64_t serial) const {
  auto it = bySerial_.find(serial);
  return it == bySerial_.end() ? nullptr : it->second;
}

void TweenManager::Forget(uint64_t serial) { bySerial_.erase(serial); }

std::unique_ptr<Tween> TweenManager::Detach(Tween& t) {
  // The tween to nest was nearly always made just now: search from the back.
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) {
    if (it->get() == &t) {
      std::unique_ptr<Tween> out = std::move(*it);
      // The slot is left null and not erased, because a callback may get here while Update is
      // walking the list by index.
      needsSweep_ = true;
      return out;
    }
  }
  return nullptr;
}

void TweenManager::Update(float unscaledDt, float scaledDt) {
  Sweep();
  updating_ = true;
  const size_t n = tweens_.size();  // tweens made during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    // The plain pointer outlasts growth of the vector: a callback that adds tweens may move the
    // slots, but not the tween objects.
    Tween* t = tweens_[i].get();
    if (!t || t->killed_ || !t->playing_ || t->complete_) continue;
    // The tween's own scale multiplies the chosen clock: a step of 0.01 at a timeScale_ of 2
    // advances it by 0.02.
    float dt = (t->unscaled_ ? unscaledDt : scaledDt) * t->timeScale_;
    t->Step(dt);
    // With autoKill_ off, a finished tween stays in the list and can be restarted.
    if (!t->killed_ && t->complete_ && t->autoKill_) t->Kill(false);
  }
  updating_ = false;
  Sweep();
}

void TweenManager::Sweep() {
  bool any = needsSweep_;
  // Null slots come from Detach, which sets needsSweep_, so this scan runs only when there are
  // none and can read each entry directly.
  if (!any)
    for (auto& t : tweens_)
      if (t->killed_) {
        any = true;
        break;
      }
  if (!any) return;
  needsSweep_ = false;
  // Destroying a tween may run callbacks' destructors that make tweens; take the dead ones out first.
  std::vector<std::unique_ptr<Tween>> dead;
  // The stable partition keeps the survivors in order, so of two tweens on one property the later
  // one still writes last.
  auto keep = std::stable_partition(tweens_.begin(), tweens_.end(),
                                    [](const std::unique_ptr<Tween>& t) { return t && !t->killed_; });
  for (auto it = keep; it != tweens_.end(); ++it)
    if (*it) dead.push_back(std::move(*it));
  tweens_.erase(keep, tweens_.end());
  dead.clear();
}

// Searches top-level tweens only; nested ones belong to their sequence and are not counted. The
// count is taken before the loop, so tweens made by an OnKill callback are left alone.
int TweenManager::Kill(ObjectId target, bool complete) {
  if (!target) return 0;
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_ || t->TargetId() != target) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::Complete(ObjectId target, bool withCallbacks) {
  if (!target) return 0;
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_ || t->complete_ || t->TargetId() != target) continue;
    // Endless tweens refuse to complete, so they are not counted.
    if (t->Complete(withCallbacks)) ++n;
  }
  return n;
}

int TweenManager::KillRaw(const void* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_ || t->rawTarget_ != target) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::KillById(const std::string& id, bool complete) {
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_ || t->id_ != id) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->killed_) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

// A finished tween kept alive does not count, while a paused one does unless alsoCheckIfPlaying is
// set.
bool TweenManager::IsTweening(ObjectId target, bool alsoCheckIfPlaying) const {
  if (!target) return false;
  for (auto& t : tweens_)
    if (t && !t->killed_ && !t->complete_ && t->TargetId() == target && (!alsoCheckIfPlaying || t->playing_))
      return true;
  return false;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (auto& t : tweens_)
    if (t && !t->killed_) ++n;
  return n;
}

int TweenManager::PlayingCount() const {
  int n = 0;
  for (auto& t : tweens_)
    if (t && !t->killed_ && t->playing_ && !t->complete_) ++n;
  return n;
}

void TweenManager::Reset() {
  // The list is moved out first, so destructors that reach the manager find it empty. Setting
  // killed_ directly ends the tweens without OnKill.
  auto all = std::move(tweens_);
  tweens_.clear();
  for (auto& t : all)
    if (t) t->killed_ = true;
  all.clear();
  bySerial_.clear();
  needsSweep_ = false;
  updating_ = false;
  // Restarts the random sequence, so each reset is followed by the same numbers. The seed must not
  // be 0, which xorshift would map to itself for ever.
  rng_ = 0x9E3779B9u;
}

uint32_t TweenManager::NextRandom() {
  // xorshift32: the same numbers on every platform, unlike the standard distributions.
  uint32_t x = rng_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  rng_ = x;
  return x;
}

}  // namespace engine::tween
