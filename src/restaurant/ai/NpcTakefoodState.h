#pragma once
// Fetching a finished dish (no role registers it): with an order that has a guest, the waiter walks to
// a take-food point of its area, picks up the dish on its plate with its TakeFood action and goes on to
// ToSendFood.
#include "restaurant/ai/NpcState.h"

class NpcTakefoodState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::TakeFood; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  int takePointId = -1;
};
