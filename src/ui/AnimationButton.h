#pragma once
// A plain button that pops on release: up to 1.2, down to 0.9, back to 1 (0.45 s). This replaces the
// toolkit's own release handling; the click itself is the toolkit button's.
#include "engine/ui/Button.h"

namespace Orv {

class AnimationButton : public engine::Button {
 public:
  void OnPointerUp(engine::PointerEventData& eventData) override;

  YELVO_NO_FIELDS(AnimationButton, engine::Button)
};

}  // namespace Orv
