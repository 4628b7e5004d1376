#pragma once
// The welcome of a single-board stage: it locks the level screen and marks the welcome as shown; the
// level screen's entry sequence (the board's cells flying in) ends it with SwitchGameState.
#include "core/State.h"

class SingleWelcomVideoState : public State {
 public:
  explicit SingleWelcomVideoState(StateMachine* machine) : State(machine) { m_Type = StateType::WelcomeVideo; }
  void OnEnter() override;
  void OnLeave() override {}
  void OnDestroy() override {}
};
