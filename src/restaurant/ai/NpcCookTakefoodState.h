#pragma once
// Taking the cooked dish at the kitchenware point (no role registers it): with a Completed order the
// NPC plays its TakeFood action once and picks up the recipe's dish on its plate, releases its work
// place and goes on: a waiter to ToSendFood, any other role to CookSend.
#include "restaurant/ai/NpcState.h"

class NpcCookTakefoodState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::CookTakefood; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};
