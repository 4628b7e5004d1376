#pragma once
// A guest on its way to a scene event (no role registers it): it walks to a door of its area and there
// takes a free seat (then ReadySceneEvent) or, with none free, leaves.
#include "restaurant/ai/NpcState.h"

class NpcToSceneEventState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::ToSceneEvent; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};
