/*
 * Delivers a completed order in two phases: OnEnter chooses the target and starts the walk, then
 * OnUpdate compares the NPC's current point with mealPointId and, on arrival, starts the turn, Put
 * and the hand-over. A mealPointId of -1 keeps OnUpdate idle, and IsPlayAction lets the put-down
 * start once. The order stays on the NPC until the PutFood callback queues it.
 */
#include "restaurant/ai/NpcCookSendState.h"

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

void NpcCookSendState::OnEnter() {
  IsPlayAction = false;
  mealPointId = -1;
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  const auto order = npc->CurOrderData();
  if (!order || order->StateType != OrderStateType::Completed) {
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  SetCarryClips(order->TransactionId);
  const ITownMapPathPoint* meal = TownWayPointManager::Instance().GetPointByDiningroodIdAndPointType(
      npc->CurRestaurantId(), static_cast<int>(MapPointType::MealAreaPoint), nullptr, -1, false);
  if (!meal) {
    // No meal area on this map: the dish is put down where the NPC stands.
    mealPointId = npc->CurPointID();
    return;
  }
  mealPointId = meal->id;
  npc->SetTargetPointID(mealPointId);
  npc->Move();
}

void NpcCookSendState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (IsPlayAction || mealPointId == -1 || !npc || npc->CurPointID() != mealPointId) return;
  IsPlayAction = true;
  TurnThen("NpcCookSendState.Turned", [this] { Put(); });
}

void NpcCookSendState::Put() {
  NpcAiBase* npc = Npc();
  const auto order = npc ? npc->CurOrderData() : nullptr;
  if (!order) return;
  PutDownDish(order->TransactionId);
  PlayActionOnce(NpcActionType::PutFood, "NpcCookSendState.Put", [this] {
    NpcAiBase* n = Npc();
    if (!n || !FSM) return;
    // The order is read from the NPC, so it must be queued before the next line clears it; the
    // state change comes last.
    if (const auto o = n->CurOrderData()) InformationManager::Instance().AddOrderToFinishList(o->RestaurantId, o);
    n->SetCurOrderData(nullptr);
    n->DestroyEquip();
    FSM->ChangeState(NpcStateType::Idle);
  });
}

void NpcCookSendState::OnExit() {
  IsPlayAction = false;
  // Forgets the target, so a later entry can't take an old point for its arrival.
  mealPointId = -1;
  RestoreWalkClip();
}
