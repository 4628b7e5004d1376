#pragma once
// A guest's turn in the order dialogue: it answers staff line k with its own line k (3 s) when it has one,
// then hands index k + 1 back to the staff member; once the order is taken it eats.
#include "restaurant/ai/NpcState.h"

class NpcOrderingState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Ordering; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  void OnReset(const std::vector<std::any>& args) override;
};
