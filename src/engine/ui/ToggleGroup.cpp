/*
 * Holds handles to the registered toggles and resolves them into a new list for each pass, leaving
 * out those that are gone. Switching a toggle goes through its own setters, which call back into
 * this group, so a toggle must have its new value stored before NotifyToggleOn runs.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Handle<Toggle>& h : toggles_)
    if (Toggle* t = h.Get()) out.push_back(t);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(&t)) == toggles_.end()) toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) { std::erase(toggles_, Handle<Toggle>(&t)); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(&toggle)) == toggles_.end()) {
    Debug::LogError("Toggle '" + toggle.gameObject().Path() + "' is not part of ToggleGroup '" + gameObject().Path() + "'");
    return;
  }
  // Loops over a copy, because a listener run by set_isOn may register or unregister toggles.
  for (Toggle* t : toggles()) {
    if (t == &toggle) continue;
    if (sendCallback) {
      t->set_isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Without this, the last toggle to go off would find no other one on and turn itself back on in
  // Toggle::Set.
  allowSwitchOff = true;
  for (Toggle* t : toggles()) {
    if (sendCallback) {
      t->set_isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> all = toggles();
  if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) {
    all.front()->set_isOn(true);
    NotifyToggleOn(*all.front());
  }
  // If several are on, the earliest registered wins: with the second and fourth on, the fourth
  // goes off.
  std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) {
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : on)
      if (t != first) t->set_isOn(false);
  }
}

}  // namespace engine
