#pragma once
// The mascot's idle loop; after 30 s it falls asleep.
#include "level/MascotTimedState.h"

class IdleState : public MascotTimedState {
 public:
  explicit IdleState(StateMachine* machine)
      : MascotTimedState(machine, StateType::IdleState, 30.0f, "01idle", true) {}
  void OnTimer() override;
};
