#pragma once
// Carrying the dish to the guest (no role registers it): with an order that has a guest, the waiter
// carries the dish and plate (Food_Walk, its Serving walk) to the serving point of the guest's seat (the
// seat itself when it has none, the guest's born point when it has no seat), puts them down (Food_Put,
// PutFood), marks the order Delivered and goes to Idle.
#include "restaurant/ai/NpcState.h"

class NpcToSendFoodState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::ToSendFood; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void Put();
  int sendPointId = -1;
};
