/*
 * Takes a waiter with an order to its guest and closes the order there. OnEnter works out the
 * destination and starts the walk, OnUpdate waits for arrival and turns the npc, and Put plays the
 * action and finishes the order. sendPointId is -1 while there is no destination. The carrying
 * clips are set on entry and the walk clip is restored in OnExit, so the two belong together.
 */
#include "restaurant/ai/NpcToSendFoodState.h"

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

void NpcToSendFoodState::OnEnter() {
  IsPlayAction = false;
  sendPointId = -1;
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  const auto order = npc->CurOrderData();
  NpcAiBase* guest = order ? order->FromCharacter.Get() : nullptr;
  if (!guest) {
    Orv::LogHelper::LogError("服务员没有顾客的订单，进入待机状态");
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  // The clips are changed before Move, so that the walk starts with the dish in hand.
  SetCarryClips(order->TransactionId);
  const int seat = guest->SeatPointId();
  if (seat == -1) {
    sendPointId = guest->BornPointID();
  } else {
    const int send = TownWayPointManager::Instance().GetRecentlyPointByPointIdAndType(
        npc->CurRestaurantId(), static_cast<int>(MapPointType::SendMealsPoint), seat);
    // With a seat at point 12 whose serving point is 30, the waiter goes to 30; if the lookup
    // gives -1, it goes to 12 itself.
    sendPointId = send != -1 ? send : seat;
  }
  npc->SetTargetPointID(sendPointId);
  npc->Move();
}

void NpcToSendFoodState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (IsPlayAction || sendPointId == -1 || !npc || npc->CurPointID() != sendPointId) return;
  IsPlayAction = true;
  TurnThen("NpcToSendFoodState.Turned", [this] { Put(); });
}

void NpcToSendFoodState::Put() {
  NpcAiBase* npc = Npc();
  const auto order = npc ? npc->CurOrderData() : nullptr;
  if (!order) return;
  PutDownDish(order->TransactionId);
  PlayActionOnce(NpcActionType::PutFood, "NpcToSendFoodState.Put", [this] {
    NpcAiBase* n = Npc();
    if (!n || !FSM) return;
    // The order is marked before it is taken off the waiter, as it is reached through the waiter
    // here. NpcWaitFoodState watches the guest's order for this value and then lets the guest eat.
    if (const auto o = n->CurOrderData()) o->StateType = OrderStateType::Delivered;
    n->SetCurOrderData(nullptr);
    n->DestroyEquip();
    FSM->ChangeState(NpcStateType::Idle);
  });
}

void NpcToSendFoodState::OnExit() {
  IsPlayAction = false;
  sendPointId = -1;
  RestoreWalkClip();
}
