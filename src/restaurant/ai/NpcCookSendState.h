#pragma once
// Carrying the cooked dish to the meal area (no role registers it): the dish and plate wait in their
// Food_Walk clips and the NPC walks with its Serving action to a meal-area point of its area, where it
// puts them down (Food_Put, PutFood), hands the order to the finished queue and goes to Idle.
#include "restaurant/ai/NpcState.h"

class NpcCookSendState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::CookSend; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void Put();
  int mealPointId = -1;
};
