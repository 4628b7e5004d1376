#pragma once
// The mascot comes back (the shop closed); idle after 1.4 s.
#include "level/MascotTimedState.h"

class DogShow : public MascotTimedState {
 public:
  explicit DogShow(StateMachine* machine)
      : MascotTimedState(machine, StateType::DogShow, 1.4f, "01show", false) {}
  void OnTimer() override;
};
