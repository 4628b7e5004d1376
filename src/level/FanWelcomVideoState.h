#pragma once
// The welcome of a fan stage: the boards stand around the fan anchor, one sector (360 / n degrees)
// apart. A fresh stage turns the set one sector at once and then one sector a step (1 s every 2 s)
// until the board the stage starts on faces the player; the level screen's fan widget follows. A resumed
// stage turns straight to its board and sets the widget without a turn.
#include "level/MultipleLevelWelcomVideoState.h"

class FanWelcomVideoState : public MultipleLevelWelcomVideoState {
 public:
  using MultipleLevelWelcomVideoState::MultipleLevelWelcomVideoState;
  void SetFirstPlane() override;
  void SetTargetLevel(int targetIndex) override;
  void DoLevelAnim(float dt) override;

  static constexpr float kTurnTime = 1.0f;
  // The angle of one sector for n boards (a whole turn for one board, none without boards).
  static float SectorAngle(int boards) { return boards > 0 ? 360.0f / static_cast<float>(boards) : 0.0f; }
};
