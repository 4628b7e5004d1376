#pragma once
// The ending of a won level: it hands the board view to the results hand-off (the score animation path
// on the challenge line).
#include "core/State.h"

class EndingVideoState : public State {
 public:
  explicit EndingVideoState(StateMachine* machine) : State(machine) { m_Type = StateType::EndingVideo; }
  void OnEnter() override;
  void OnLeave() override {}
  void OnDestroy() override {}
};

// The ending of single-board stages.
class NormalEndingVideoState : public EndingVideoState {
 public:
  using EndingVideoState::EndingVideoState;
};
