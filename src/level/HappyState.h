#pragma once
// The mascot is happy (the level opens, a combo tip of two or more); idle after 1 s.
#include "level/MascotTimedState.h"

class HappyState : public MascotTimedState {
 public:
  explicit HappyState(StateMachine* machine)
      : MascotTimedState(machine, StateType::HappyState, 1.0f, "01kaixin", false) {}
  void OnTimer() override;
};
