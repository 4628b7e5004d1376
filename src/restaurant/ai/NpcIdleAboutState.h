#pragma once
// Wandering between walk points. A guest grows hungry with its time in the state (0.0005 t^3), checked once
// per reached point, and goes to eat at its threshold; staff walk their area's points, take orders when
// they arrive and play a point action every playActionDuration seconds.
#include "restaurant/ai/NpcState.h"

class NpcIdleAboutState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::IdleAbout; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void NextStaffTarget(NpcAiBase& npc);

 public:
  float durationTime = 0;
  float playActionTime = 0;
  float playActionDuration = 15;
};
