#pragma once
// The mascot wakes up; idle after 3.5 s.
#include "level/MascotTimedState.h"

class SleepyOverState : public MascotTimedState {
 public:
  explicit SleepyOverState(StateMachine* machine)
      : MascotTimedState(machine, StateType::SleepOverState, 3.5f, "03sleep_over", false) {}
  void OnTimer() override;
};
