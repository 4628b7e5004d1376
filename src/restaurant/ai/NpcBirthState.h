#pragma once
// An NPC's appearance: it turns to 180 degrees, may say line 15 and plays its birth action, then wanders
// (IdleAbout) or, for a role without it, stays at home (Idle).
#include "restaurant/ai/NpcState.h"

class NpcBirthState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Birth; }
  void OnEnter() override;
  void OnExit() override;

 private:
  void AfterTurn();
};
