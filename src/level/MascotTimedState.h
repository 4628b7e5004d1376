#pragma once
// The shared rule of the mascot's and the hint button's states: entering plays the state's animation on
// the holder and starts its timer; each tick adds the frame time while the timer runs, and when it
// reaches the state's length the timed step runs and the count starts again.
#include <string>

#include "core/State.h"
#include "engine/scene/EventData.h"

class MascotTimedState : public State {
 public:
  MascotTimedState(StateMachine* machine, StateType type, float animTime, std::string animation, bool loop);

  float m_curTime = 0;
  float m_animTime = 0;
  bool m_canAnim = false;
  // The animation last set on the holder's track 0 by this state ("" before the first).
  std::string lastAnimation;

  void OnEnter() override;
  void OnUpdate() override;
  void OnLeave() override {}
  void OnDestroy() override {}
  virtual void OnTimer() {}

 protected:
  // Sets the animation on the holder's skeletal animation (track 0) when it has one.
  void PlayAnimation(const std::string& name, bool loop);
  void ChangeTo(StateType type);

 private:
  std::string animation_;
  bool loop_ = false;
};
