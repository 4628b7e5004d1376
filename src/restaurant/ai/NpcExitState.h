#pragma once
// A guest walks back to its born point, where the population manager removes its body and returns the
// NPC to its pool.
#include "restaurant/ai/NpcState.h"

class NpcExitState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Exit; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};
