#pragma once
// A state no role registers and that does nothing.
#include "restaurant/ai/NpcState.h"

class NpcRestState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Rest; }
};
