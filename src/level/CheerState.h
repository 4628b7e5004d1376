#pragma once
// The mascot cheers a completed combo bar; it returns to idle 2.5 s later only while the current board's stage is the saved stage of the line, else it tests again every 2.5 s.
#include "level/MascotTimedState.h"

class CheerState : public MascotTimedState {
 public:
  explicit CheerState(StateMachine* machine)
      : MascotTimedState(machine, StateType::CheerState, 2.5f, "02zhuhe", false) {}
  void OnTimer() override;
};
