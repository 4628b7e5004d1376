#pragma once
// The transition between the boards of a fan stage: the current sector is marked finished, the boards
// turn one sector back (counter-clockwise) in 1 s and the widget's next sector becomes the current one.
#include "level/TransitVideoState.h"

class FanTransitVideoState : public TransitVideoState {
 public:
  using TransitVideoState::TransitVideoState;
  void SwitchToNextPlane() override;
  void SetUIAnimation(float dt);
  void OnAnimOver(float dt);

  // The sector the level screen's fan widget shows as current; kept from one fan stage to the next
  // until a fan welcome sets it.
  static int UIFanIndex;
  static constexpr float kTurnTime = 1.0f;
  static constexpr float kHudDelay = 0.1f;
};
