#pragma once
// A hungry guest says its line and walks to its area's door; there it takes the first free seat when a
// waiter is hired in the area (ReadySit), else it leaves (Exit).
#include "restaurant/ai/NpcState.h"

class NpcToMealState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::ToMeal; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};
