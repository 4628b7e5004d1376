#pragma once
// TweenManager: owns the top-level tweens and steps them once per frame, in the order they were
// made, so of two tweens on one property the later one writes last. Tweens made during the pass
// (in a callback) start with the next frame. Killed tweens are inert at once and are destroyed only
// at the edges of a pass, never while a tween call may be on the stack (a Kill from inside another
// tween's OnComplete is safe). Every tween,
// nested ones too, is reachable by serial for TweenHandle.
//
// RegisterTweens() installs Update as the frame's "tweens" hook and Reset as an engine reset hook.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

class TweenManager {
 public:
  static TweenManager& Get();
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Takes a new tween into the top level; returns it for chaining.
  template <class T>
  T& Add(std::unique_ptr<T> t) {
    T& ref = *t;
    AddTween(std::move(t));
    return ref;
  }

  // One frame: unscaled tweens advance by unscaledDt, the others by scaledDt.
  void Update(float unscaledDt, float scaledDt);

  Tween* Find(uint64_t serial) const;
  // Kill or complete the top-level tweens of a target (by identity); returns how many.
  int Kill(ObjectId target, bool complete = false);
  int Complete(ObjectId target, bool withCallbacks = false);
  // Targets that are no scene objects (materials), by address.
  int KillRaw(const void* target, bool complete = false);
  int KillById(const std::string& id, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(ObjectId target, bool alsoCheckIfPlaying = false) const;
  int ActiveCount() const;
  int PlayingCount() const;

  // Drops every tween without callbacks (engine reset).
  void Reset();

  // For Sequence: moves a top-level tween out of the manager; null when it is not top-level here.
  std::unique_ptr<Tween> Detach(Tween& t);
  void Forget(uint64_t serial);

  // Shakes draw from this generator, reset with the engine, so runs repeat exactly.
  uint32_t NextRandom();

 private:
  void AddTween(std::unique_ptr<Tween> t);
  void Sweep();

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::unordered_map<uint64_t, Tween*> bySerial_;
  uint64_t nextSerial_ = 1;
  bool updating_ = false;
  bool needsSweep_ = false;
  uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace engine::tween
