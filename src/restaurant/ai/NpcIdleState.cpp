/*
 * Brings staff home and serves as the hub from which they get work. OnUpdate asks CheckOrders
 * first and lets the wait run only when there is no order, so an order is taken at any moment of
 * the wait. CheckOrders is static and works on the state passed in, because NpcIdleAboutState uses
 * it too. An order found there is stored on the NPC, where the next state picks it up.
 */
#include "restaurant/ai/NpcIdleState.h"

#include "characters/CharacterBase.h"
#include "characters/ICharacterItem.h"
#include "core/LogHelper.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/INpcItem.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "town/ITownMapPathPoint.h"

#include "core/TimeManager.h"
#include "engine/base/Time.h"

void NpcIdleState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  npc->DestroyEquip();
  if (CharacterBase* body = npc->Character()) {
    body->PlayWait(false);
    if (body->ChaData()) body->SetWalkAni(body->ChaData()->walkAniName);
  }
  if (npc->ChaAiType == CharacterAiType::Guest) return;
  waitDelayTime = 0;
  // Staff already at their born point do not move. With no born point (-1) the target is left
  // alone and Move is still called.
  if (npc->CurPointID() != npc->BornPointID()) {
    if (npc->BornPointID() != -1) npc->SetTargetPointID(npc->BornPointID());
    npc->Move();
  }
}

// The registered states tell what a role can do, so no role is named here. Finished dishes come
// before orders to cook, and those before new orders; within a kind the sequence of ServerIdList
// decides. For a waiter serving areas 2 and 5, a finished dish in 5 goes before a new order in 2.
bool NpcIdleState::CheckOrders(NpcState& state) {
  NpcAiBase* npc = state.Npc();
  NpcFSMManager* fsm = state.FSM;
  if (!npc || !fsm) return false;
  InformationManager& queues = InformationManager::Instance();
  const std::vector<int> areas = npc->ServerIdList();
  // ToSendFood marks a role that carries dishes, though the way there begins with TakeFood.
  if (fsm->HasState(NpcStateType::ToSendFood))
    for (int area : areas)
      if (auto order = queues.GetFinishOrderByRestaurantID(area)) {
        order->StateType = OrderStateType::Sending;
        order->ToCharacter = npc;
        // The order must be on the NPC before ChangeState, which runs the next state's OnEnter at
        // once.
        npc->SetCurOrderData(order);
        fsm->ChangeState(NpcStateType::TakeFood);
        return true;
      }
  if (fsm->HasState(NpcStateType::Cook))
    for (int area : areas)
      if (auto order = queues.GetRestaurantOrderByRestaurantID(area)) {
        order->StateType = OrderStateType::Making;
        order->ToCharacter = npc;
        npc->SetCurOrderData(order);
        fsm->ChangeState(NpcStateType::Cook);
        return true;
      }
  if (fsm->HasState(NpcStateType::Order))
    for (int area : areas)
      if (auto order = queues.GetNewOrderByRestaurantID(area)) {
        // StateType is not touched for a new order; NpcOrderState sets Ordering once the NPC
        // stands at the order point.
        order->ToCharacter = npc;
        npc->SetCurOrderData(order);
        fsm->ChangeState(NpcStateType::Order);
        return true;
      }
  return false;
}

void NpcIdleState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (IsPlayAction || !npc || npc->ChaAiType == CharacterAiType::Guest) return;
  if (CheckOrders(*this)) return;
  // The wait has to exceed waitTime, and it counts during the walk home too, as the position is
  // not tested.
  if (waitDelayTime <= waitTime) {
    waitDelayTime += engine::Time::deltaTime();
    return;
  }
  if (FSM && FSM->HasState(NpcStateType::IdleAbout)) {
    FSM->ChangeState(NpcStateType::IdleAbout);
    return;
  }
  const ITownMapPathPoint* point = npc->CurPointInfo();
  if (point && !point->ActionInfoList.empty()) {
    // Copied, because the callback after a turn uses it when this call has long returned.
    const ActionInfo action = point->ActionInfoList[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(point->ActionInfoList.size())))];
    if (action.ActionId != 0 || action.DiglogId != 0) {
      auto endAction = Guarded("NpcIdleState.ActionEnd", [this] {
        if (NpcAiBase* n = Npc())
          if (CharacterBase* body = n->Character()) body->PlayWait(false);
      });
      if (point->RotationAngle != 0) {
        // Blocks OnUpdate during the turn, so that no order or second action interrupts it.
        IsPlayAction = true;
        npc->Rotating(point->RotationAngle, Guarded("NpcIdleState.Turned", [this, action, endAction] { PlayStateAction(action, endAction, true); }));
      } else {
        PlayStateAction(action, endAction, true);
      }
    }
  }
  // Starts the next wait even if nothing was played, so a point without actions is looked at again
  // after another full wait.
  waitDelayTime = 0;
}

void NpcIdleState::OnExit() {
  IsPlayAction = false;
  waitDelayTime = 0;
}
