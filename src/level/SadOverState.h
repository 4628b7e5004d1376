#pragma once
// The mascot gets over its sadness; idle after 0.5 s.
#include "level/MascotTimedState.h"

class SadOverState : public MascotTimedState {
 public:
  explicit SadOverState(StateMachine* machine)
      : MascotTimedState(machine, StateType::SadOverState, 0.5f, "02shiwang_over", false) {}
  void OnTimer() override;
};
