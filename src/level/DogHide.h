#pragma once
// The mascot leaves (the shop opened) and stays away until another change.
#include "level/MascotTimedState.h"

class DogHide : public MascotTimedState {
 public:
  explicit DogHide(StateMachine* machine)
      : MascotTimedState(machine, StateType::DogHide, 0.0f, "01over", false) {}
  void OnEnter() override { MascotTimedState::OnEnter(); m_canAnim = false; }
};
