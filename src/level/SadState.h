#pragma once
// The mascot is sad about a cleared combo bar: after 2 s it loops its sad pose until a filled letter or a combo booster use.
#include "level/MascotTimedState.h"

class SadState : public MascotTimedState {
 public:
  explicit SadState(StateMachine* machine)
      : MascotTimedState(machine, StateType::SadState, 2.0f, "02shiwang_begin", false) {}
  void OnTimer() override;
};
