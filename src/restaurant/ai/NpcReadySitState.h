#pragma once
// A guest walks to its seat and waits there for its order (WaitOrder).
#include "restaurant/ai/NpcState.h"

class NpcReadySitState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::ReadySit; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};
