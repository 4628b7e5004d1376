#pragma once
// The hint button shakes (the default clip of its animation component) for 1 s, then waits again.
#include "level/MascotTimedState.h"

class TishiShakeState : public MascotTimedState {
 public:
  explicit TishiShakeState(StateMachine* machine)
      : MascotTimedState(machine, StateType::TiShiShakeState, 1.0f, "", false) {}
  void OnEnter() override;
  void OnTimer() override;
};
