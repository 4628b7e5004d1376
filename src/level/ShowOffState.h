#pragma once
// The mascot shows off (a collected element, the combo box); idle after 2 s.
#include "level/MascotTimedState.h"

class ShowOffState : public MascotTimedState {
 public:
  explicit ShowOffState(StateMachine* machine)
      : MascotTimedState(machine, StateType::ShowOffState, 2.0f, "02dese", false) {}
  void OnTimer() override;
};
