#pragma once
// A seated guest posts its order (dish 34) to its area's new-order queue, sits down and waits: a staff
// member arriving (Ordering) starts the dialogue; an order given up before that (HaveOrder, Making) sends
// it to eat as the dialogue's end does. Meanwhile it plays its seat's actions now and then.
#include "restaurant/ai/NpcState.h"

class NpcWaitOrderState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::WaitOrder; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  // The sit-down clip, then the seated idle; the standing wait when either is missing.
  static void SitDown(NpcState& state);
  // Timed seat actions shared with WaitFood and the scene-event state (the latter without its line).
  static void SeatActions(NpcState& state, float& time, float duration, bool talk = true);

  float playActionTime = 0;
  float playActionDuration = 15;
};
