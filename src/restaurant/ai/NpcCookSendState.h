#pragma once
// No role registers this state; it exists so that requests for it are ignored alike. Entered anyway,
// it hands the NPC back to Idle, giving any order it would have carried back to the kitchen queue.
#include "restaurant/ai/NpcState.h"

class NpcCookSendState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::CookSend; }
  void OnEnter() override;
};
