#pragma once
// An AniButton that hops on release instead of scaling: three hops of falling height (h, h/2, h/5,
// 0.8 s in all), h being jumpValue or 18 percent of the rectangle's height. A press does nothing.
#include "ui/AniButton.h"

namespace Orv {

class ButtonJump : public AniButton {
 public:
  float jumpValue = 0;
  void SetJumpValue(float value) { jumpValue = value; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  YELVO_FIELDS(ButtonJump, AniButton, jumpValue)
};

}  // namespace Orv
