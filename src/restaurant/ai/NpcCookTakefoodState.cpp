/*
 * Does its work in one pass: OnEnter checks the order and starts the action, the action's callback
 * does the leaving, and OnUpdate has nothing to poll. An NPC whose order is absent or not
 * Completed goes back to Idle at once.
 */
#include "restaurant/ai/NpcCookTakefoodState.h"

#include "characters/CharacterBase.h"
#include "characters/ICharacterItem.h"
#include "core/LogHelper.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/INpcActionItem.h"
#include "restaurant/INpcItem.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "town/ITownMapPathPoint.h"

void NpcCookTakefoodState::OnEnter() {
  IsPlayAction = false;
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  const auto order = npc->CurOrderData();
  if (!order || order->StateType != OrderStateType::Completed) {
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  PickUpDish(order->TransactionId);
  PlayActionOnce(NpcActionType::TakeFood, "NpcCookTakefoodState.Taken", [this] {
    NpcAiBase* n = Npc();
    if (!n || !FSM) return;
    // The point is released before the change of state, while CurPointID still names it and the
    // next state has not yet moved the NPC.
    TownWayPointManager::Instance().RemoveSpecialPointState(n->CurPointID(), n->NpcId());
    FSM->ChangeState(n->ChaAiType == CharacterAiType::Waiter ? NpcStateType::ToSendFood : NpcStateType::CookSend);
  });
}

void NpcCookTakefoodState::OnUpdate() {}

void NpcCookTakefoodState::OnExit() { IsPlayAction = false; }
