#pragma once
// The transition template between the boards of a cube, tile or fan stage. After the last board's win
// the line already points at the next stage (gameIndex 0): the ending follows 0.5 s later. Otherwise
// the current board's cells fly to the HUD's target and the variant switches boards.
#include <memory>

#include "core/State.h"

class GamePlayCsvData;
class StageLogicData;

class TransitVideoState : public State {
 public:
  explicit TransitVideoState(StateMachine* machine);
  void OnEnter() override;
  void OnLeave() override {}
  void OnDestroy() override;

  virtual bool CheckFlyingLetters();
  virtual void SwitchToNextPlane() {}

  std::shared_ptr<GamePlayCsvData> m_gamePlayConfig;
  int m_targetIndex = -1;
  std::shared_ptr<StageLogicData> m_StageData;
};
