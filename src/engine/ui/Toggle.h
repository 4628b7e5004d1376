#pragma once
// An on/off selectable. A click flips isOn; in a group, the group keeps the toggles exclusive.
// `graphic` (the check mark) shows while on, faded over 0.1 s unless toggleTransition is None.
// onValueChanged gets the new value whenever it changes through set_isOn.
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Handle<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void set_isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.Get(); }
  void set_group(ToggleGroup* g);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  YELVO_NAMED_FIELDS(Toggle, Selectable, (toggleTransition, toggleTransition), (graphic, graphic),
                     (onValueChanged, onValueChanged), (isOn, isOn_), (group, group_))

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool sendCallback);
  void InternalToggle();
  void PlayEffect(bool instant);
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace engine
