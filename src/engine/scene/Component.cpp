/*
 * Carries out a component's enabled switch, routine calls and lifecycle hooks. State changes go
 * through the ComponentLifecycle wrappers, which set their flag before running the hook, so a
 * nested call finds it already set and returns. Guard logs what a hook throws, and routines and
 * hook lists are left to the Runtime singleton.
 */
#include "engine/scene/Component.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return go_->transform(); }
RectTransform* Component::rectTransform() const { return go_->rectTransform(); }
const std::string& Component::name() const { return go_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy() && !go_->IsTemplate(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  // Stored first because CallOnEnable refuses a component whose enabled_ is false.
  enabled_ = on;
  // In these states the new flag is kept but no hook runs.
  if (!go_ || go_->IsTemplate() || destroyed_ || !go_->activeInHierarchy()) return;
  if (on) {
    ComponentLifecycle::CallOnEnable(*this);
  } else {
    ComponentLifecycle::CallOnDisable(*this);
  }
}

RoutineRef Component::StartRoutine(Routine r) {
  if (!r.Valid()) return {};
  if (!isActiveAndEnabled()) {
    Debug::LogError("Routine couldn't be started because the game object '" + (go_ ? go_->name() : std::string("?")) +
                    "' is inactive or the component disabled");
    return {};
  }
  return RoutineRef{Runtime::Get().StartRoutine(*this, std::move(r))};
}

void Component::StopRoutine(const RoutineRef& r) {
  // The reference is weak, so stopping a routine whose state is gone does nothing.
  if (auto s = r.state.lock()) Runtime::Get().StopRoutine(*s);
}

void Component::StopAllRoutines() { Runtime::Get().StopRoutinesOf(*this); }

void Component::SendMessage(const std::string& method, const EventData& arg) const { go_->SendMessage(method, arg); }

// ---- lifecycle wrappers: hooks never need a base call, and an exception stays inside the hook.
namespace {
template <class F>
void Guard(Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Exception in ") + (c.typeInfo() ? c.typeInfo()->DisplayName() : "Component") +
                        "." + hook + " on '" + c.gameObject().Path() + "': " + e.what());
  } catch (...) {
    Debug::LogException(std::string("Unknown exception in ") + hook + " on '" + c.gameObject().Path() + "'");
  }
}
}  // namespace

void ComponentLifecycle::CallAwake(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  // Stays set even if Awake throws, so it is not tried again.
  c.awoken_ = true;
  Guard(c, "Awake", [&] { c.Awake(); });
}

void ComponentLifecycle::CallOnEnable(Component& c) {
  // enabled_ is tested here too, since an object can become active while this component is
  // switched off.
  if (c.enabledState_ || c.destroyed_ || !c.enabled_) return;
  c.enabledState_ = true;
  // Transforms keep the enabled state but are not enlisted, queued for Start or given OnEnable.
  if (c.type_ && c.type_->isTransform) return;
  Runtime::Get().Enlist(c);
  // Queued only until the first Start has run, so a re-enabled component does not start twice.
  if (!c.started_) Runtime::Get().QueueStart(c);
  Guard(c, "OnEnable", [&] { c.OnEnable(); });
}

void ComponentLifecycle::CallOnDisable(Component& c) {
  if (!c.enabledState_) return;
  c.enabledState_ = false;
  Runtime::Get().StopRoutinesOf(c);
  Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void ComponentLifecycle::CallStart(Component& c) {
  if (c.started_) return;
  c.started_ = true;
  Guard(c, "Start", [&] { c.Start(); });
}

void ComponentLifecycle::CallUpdate(Component& c) {
  Guard(c, "Update", [&] { c.Update(); });
}

void ComponentLifecycle::CallLateUpdate(Component& c) {
  Guard(c, "LateUpdate", [&] { c.LateUpdate(); });
}

void ComponentLifecycle::CallFixedUpdate(Component& c) {
  Guard(c, "FixedUpdate", [&] { c.FixedUpdate(); });
}

void ComponentLifecycle::CallOnDestroy(Component& c) {
  if (c.destroyed_) return;
  c.destroyed_ = true;
  // Routines are stopped even for a component that never awoke, which gets no OnDestroy.
  Runtime::Get().StopRoutinesOf(c);
  if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
}

}  // namespace engine
