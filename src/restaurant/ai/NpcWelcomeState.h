#pragma once
// The lobby manager's greeting of an arriving guest: the line and action of the ActionInfo in Parameter, then Idle.
#include "restaurant/ai/NpcState.h"

class NpcWelcomeState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Welcome; }
  void OnEnter() override;
};
