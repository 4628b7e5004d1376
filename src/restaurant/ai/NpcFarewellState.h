#pragma once
// The lobby manager's goodbye to a leaving guest: the line and action of the ActionInfo in Parameter, then Idle.
#include "restaurant/ai/NpcState.h"

class NpcFarewellState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Farewell; }
  void OnEnter() override;
};
