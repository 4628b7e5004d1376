#pragma once
// A guest stands up and walks to its area's exit door (its born point when the area has none), saying its
// goodbye line: dialogue4 after a delivered order, dialogue6 otherwise.
#include "restaurant/ai/NpcState.h"

class NpcReadyExitState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::ReadyExit; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void WalkOut();

 public:
};
