#pragma once
// A state no role registers and that does nothing.
#include "restaurant/ai/NpcState.h"

class NpcLineUpState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::LineUp; }
};
