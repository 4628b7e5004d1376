/*
 * Drives a plugin from the tween's timing: Startup lets it capture its values, Update hands it the
 * eased fraction, and From does both at once for fraction 0. In From and Update, a plugin that
 * answers false or throws makes the target count as lost.
 */
#include "engine/tween/Tweener.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine::tween {

Tweener::Tweener(std::unique_ptr<TweenPlugin> plugin, float duration) : plugin_(std::move(plugin)) {
  duration_ = duration > 0 ? duration : 0;
}

bool Tweener::Startup() {
  if (from_) return true;  // From() captured and applied the values already
  try {
    return plugin_->Startup(relative_, false);
  } catch (const MissingReference&) {
    return false;  // the target went away: silently, like a dead handle
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("GLIMMERIX :: An error inside a tween's start: ") + e.what());
    return false;
  }
}

Tweener& Tweener::From(bool isRelative) {
  // Without effect once the tween is initialized, so a second From changes nothing.
  if (initialized_) return *this;
  from_ = true;
  relative_ = isRelative;
  initialized_ = true;
  bool ok = false;
  try {
    // Apply runs only after a successful capture, as it works from the captured values.
    ok = plugin_->Startup(isRelative, true) && plugin_->Apply(0.0f, 0);
  } catch (const MissingReference&) {
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("GLIMMERIX :: An error inside a tween's start: ") + e.what());
  }
  if (!ok) LoseTarget();
  return *this;
}

void Tweener::Update(float t) {
  if (targetLost_ || killed_) return;
  bool ok = false;
  try {
    ok = plugin_->Apply(EasedFraction(t), incrementalCycles_);
  } catch (const MissingReference&) {
    ok = false;
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("GLIMMERIX :: An error inside a tween's update: ") + e.what());
  }
  if (!ok) LoseTarget();
}

}  // namespace engine::tween
