#pragma once
// Tweener: a tween of one value of one target (a position, a scale, an alpha, a text …). What it
// changes and how is its plugin: the plugin captures the start value when the tween first renders
// (after its delay, or when its sequence first reaches it) and writes the value for an eased
// fraction. A target that is gone ends the tween silently (nested: it just stops writing).
#include <memory>

#include "engine/tween/Tween.h"

namespace engine::tween {

class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  // Captures the start (and, when relative, the end) from the target; false when it is gone.
  // With `from`, the given value becomes the start and the current value the end.
  virtual bool Startup(bool relative, bool from) = 0;
  // Writes the value at eased fraction `eased`; `cycles` whole changes are added (incremental loops).
  // False when the target is gone.
  virtual bool Apply(float eased, int cycles) = 0;
};

class Tweener final : public TweenChain<Tweener> {
 public:
  Tweener(std::unique_ptr<TweenPlugin> plugin, float duration);
  void Update(float t) override;
  // Plays from the given value to the current one: the start is applied at once.
  Tweener& From(bool isRelative = false);
  TweenPlugin& plugin() { return *plugin_; }

 protected:
  bool Startup() override;

 private:
  std::unique_ptr<TweenPlugin> plugin_;
  bool from_ = false;
};

}  // namespace engine::tween
