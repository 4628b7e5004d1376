#pragma once
// The welcome of a cube stage: the boards are the faces of a cube (the board view's Cube container).
// A fresh stage shows list position 0, then turns the cube face by face (one turn of 1 s every 2 s) to
// the board the stage starts on; the level screen gets the wheel 1 s after the last turn began. A
// resumed stage shows its board at once.
#include "level/MultipleLevelWelcomVideoState.h"

class CubeWelcomVideoState : public MultipleLevelWelcomVideoState {
 public:
  using MultipleLevelWelcomVideoState::MultipleLevelWelcomVideoState;
  void OnEnter() override { MultipleLevelWelcomVideoState::OnEnter(); }
  void OnLeave() override { MultipleLevelWelcomVideoState::OnLeave(); }
  void OnDestroy() override { MultipleLevelWelcomVideoState::OnDestroy(); }

  void SetTargetLevel(int stageIndex) override;
  void OnWelcomOver() override;
  void DoLevelAnim(float dt) override;

  static constexpr float kTurnTime = 1.0f;
  static constexpr float kSliderDelay = 1.0f;
};
