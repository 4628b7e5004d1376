#pragma once
// Cooking (no role registers it; a role that did would cook here): with an order in Making, the NPC
// walks to a free kitchenware point of its area, held as its work place, loops its CookFood action with
// its props for the recipe's cooking time, marks the order Completed and goes on to CookTakefood.
// Without a free point the order goes back to the kitchen queue and the state removes itself.
#include "restaurant/ai/NpcState.h"

class NpcCookState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Cook; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void Cook();
  void Cooked();
  int workPointId = -1;
};
