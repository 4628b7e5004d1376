/*
 * Clicks, submits and both setters end in Set, which stores the value, consults the group, then
 * fades the check mark and calls the listeners. Enabling joins the group and disabling leaves it,
 * so the group keeps only enabled toggles exclusive.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(*this);
    if (isOn_) g->NotifyToggleOn(*this);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::set_group(ToggleGroup* g) {
  ToggleGroup* old = group_.Get();
  if (old) old->UnregisterToggle(*this);
  group_ = Handle<ToggleGroup>(g);
  if (g && IsActive()) {
    g->RegisterToggle(*this);
    if (g != old && isOn_) g->NotifyToggleOn(*this);
  }
  PlayEffect(true);
}

void Toggle::Set(bool on, bool sendCallback) {
  if (isOn_ == on) return;
  // Stored before the group is asked. Turning off the last one that is on makes AnyTogglesOn
  // false, so without allowSwitchOff it goes back to true. A toggle switched off by NotifyToggleOn
  // stays off, because the newly chosen one already counts as on.
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, sendCallback);
    }
  }
  PlayEffect(toggleTransition == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  set_isOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

}  // namespace engine
