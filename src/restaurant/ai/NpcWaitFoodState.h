#pragma once
// A guest waiting for a delivered dish (handed to it by a scene event): it eats when the order is Delivered
// and plays its seat's actions meanwhile.
#include "restaurant/ai/NpcState.h"

class NpcWaitFoodState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::WaitFood; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float playActionTime = 0;
  float playActionDuration = 15;
};
