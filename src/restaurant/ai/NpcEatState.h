#pragma once
// A guest eats: its dish (and the plate under it) appears at the food point nearest to its seat, it plays
// its eat action for eatTime seconds, then frees the seat, the dish goes and it stands up (ReadyExit).
// The order leaves the kitchen queue here, so the queue keeps no orders of guests that have eaten.
#include "engine/scene/Object.h"
#include "restaurant/ai/NpcState.h"

class CharacterBase;

class NpcEatState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Eat; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void Finish();

 public:
  engine::Handle<CharacterBase> foodCha;
  int foodChaId = 0;
};
