#pragma once
// A waiter or receptionist takes a seated guest's order: it walks to the order point of the guest's seat,
// loops its order-taking action and runs the alternating dialogue (staff line k, guest line k, 3 s each)
// until it has no line for the index handed back; then the order goes to the kitchen queue (HaveOrder) and
// it returns to Idle. Without a point, an action or a usable dialogue it gives the order up at once (the
// dialogue after a 3 s fallback). When the guest or its order vanishes mid-dialogue it gives up too.
#include "restaurant/ai/NpcState.h"

class NpcOrderState : public NpcState {
 public:
  using NpcState::NpcState;
  NpcStateType StateType() const override { return NpcStateType::Order; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  void OnReset(const std::vector<std::any>& args) override;

 private:
  void GiveUp();
  void Arrived();
  void Say(int dialogId, int k);
  void EndDialogue();

 public:
  int orderPointId = -1;
};
