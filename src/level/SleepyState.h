#pragma once
// The mascot falls asleep and keeps its sleeping loop (set again every 9 s); AwakeDog wakes it.
#include "level/MascotTimedState.h"

class SleepyState : public MascotTimedState {
 public:
  explicit SleepyState(StateMachine* machine)
      : MascotTimedState(machine, StateType::SleepyState, 9.0f, "03sleep_begin", false) {}
  void OnEnter() override;
  void OnLeave() override;
  ~SleepyState() override { OnLeave(); }
  void OnDestroy() override { OnLeave(); }
  void AwakeDog(int tag, const engine::EventData& data);
  void OnTimer() override;
};
