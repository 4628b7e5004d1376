#pragma once
// The welcome template of the cube, tile and fan stages: it finds the board the stage starts on
// (m_targetIndex = boards - 1 - gameIndex), skips the animation of a stage resumed after its welcome,
// and otherwise locks the screen and runs the variant's hooks, its animation 2 s later. The variants
// override the hooks and call OnWelcomOver when their animation ends.
#include <memory>

#include "core/State.h"

class GamePlayCsvData;
class StageLogicData;

class MultipleLevelWelcomVideoState : public State {
 public:
  explicit MultipleLevelWelcomVideoState(StateMachine* machine);
  void OnEnter() override;
  void OnLeave() override {}
  void OnDestroy() override;

  virtual void SetFirstPlane() { SetTargetLevel(0); }
  virtual void SetTargetLevel(int) {}
  virtual void OnWelcomOver();
  virtual void initLastPlane() {}
  virtual void DoLevelAnim(float) {}
  // One more step of the welcome tour: initLastPlane, then DoLevelAnim once, 2 s later.
  void Loop2TargetLevel();
  static constexpr float kTourStep = 2.0f;

  std::shared_ptr<StageLogicData> m_stageData;
  std::shared_ptr<GamePlayCsvData> m_gamePlayConfig;
  int m_gameIndex = 0;
  int m_targetIndex = 0;
};
