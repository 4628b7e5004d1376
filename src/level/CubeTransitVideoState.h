#pragma once
// The transition between the boards of a cube stage: the cube turns in 1 s to the face of the next
// board (list position boards - 1 - gameIndex), then the board is played. Entering the last board
// stores the cube's play-time mark on the main line.
#include "level/TransitVideoState.h"

class CubeTransitVideoState : public TransitVideoState {
 public:
  using TransitVideoState::TransitVideoState;
  void SwitchToNextPlane() override;
  void SetUIAnimation(float dt);
  void OnAnimOver(float dt);

  static constexpr float kTurnTime = 1.0f;
  static constexpr float kHudDelay = 0.1f;
};
