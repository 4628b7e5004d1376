#pragma once
// A guest walking to its seat for a scene event (no role registers it): seated, it joins the event when
// the running event is in its area and not over, and otherwise waits for an order as usual.
#include "restaurant/ai/NpcState.h"

class NpcReadySceneEventState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::ReadySceneEvent; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};
