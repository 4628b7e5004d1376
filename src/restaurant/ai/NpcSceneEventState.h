#pragma once
// An NPC at a scene sub-event: the event waiter stands at the event point until the population manager
// sends it back; a guest (no role registers this for guests) would sit and play its seat's actions.
#include "restaurant/ai/NpcState.h"

class NpcSceneEventState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::SceneEvent; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  float playActionTime = 0;
  float playActionDuration = 15;
};
