#pragma once
// The hint button waits; 30 s without AwakeDog make it shake, and AwakeDog starts the 30 s again.
#include "level/MascotTimedState.h"

class TishiIdleState : public MascotTimedState {
 public:
  explicit TishiIdleState(StateMachine* machine)
      : MascotTimedState(machine, StateType::TiShiIdleState, 30.0f, "", false) {}
  void OnEnter() override;
  void OnLeave() override;
  ~TishiIdleState() override { OnLeave(); }
  void OnDestroy() override { OnLeave(); }
  void AwakeDog(int tag, const engine::EventData& data);
  void OnTimer() override;
};
