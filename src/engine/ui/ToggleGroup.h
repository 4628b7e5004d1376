#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one toggle
// stays on (clicking the one that is on keeps it on; at start the first registered one is turned on if
// none is).
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle& t);
  void UnregisterToggle(Toggle& t);
  void NotifyToggleOn(Toggle& t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  void EnsureValidState();
  std::vector<Toggle*> toggles() const;

  YELVO_FIELDS(ToggleGroup, Component, allowSwitchOff)

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
