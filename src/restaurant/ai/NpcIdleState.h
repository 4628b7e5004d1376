#pragma once
// Home and waiting. Staff walk home to their born point, take orders of their areas on any frame and,
// after more than waitTime seconds, wander (IdleAbout); a role without IdleAbout (the bartender) plays one
// of its point's actions every waitTime seconds instead. A guest only stands.
#include "restaurant/ai/NpcState.h"

class NpcIdleState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Idle; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  // The order checks of staff in Idle and IdleAbout: the first order found of the served areas switches
  // the NPC to the state it leads to. True when the state changed.
  static bool CheckOrders(NpcState& state);

  float waitTime = 10;
  float waitDelayTime = 0;
};
