/*
 * Moves a waiter from the walk to the pick-up, with each later step started by the end of the one
 * before. OnEnter chooses the point and starts the walk, OnUpdate polls for arrival, and the turn
 * and the action then follow as callbacks. takePointId links the two methods, with -1 meaning that
 * no walk is under way, and IsPlayAction lets the arrival count once.
 */
#include "restaurant/ai/NpcTakefoodState.h"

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

void NpcTakefoodState::OnEnter() {
  IsPlayAction = false;
  takePointId = -1;
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  // A missing order or guest leaves point null, so it ends in the same Idle branch as an area
  // without a take-food point.
  const auto order = npc->CurOrderData();
  const ITownMapPathPoint* point = order && order->FromCharacter.Get()
                                       ? TownWayPointManager::Instance().GetPointByDiningroodIdAndPointType(
                                             npc->CurRestaurantId(), static_cast<int>(MapPointType::TakeFoodPoint), nullptr, -1, false)
                                       : nullptr;
  if (!point) {
    Orv::LogHelper::LogError("服务员找不到取餐点进入待机状态");
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  takePointId = point->id;
  npc->SetTargetPointID(takePointId);
  npc->Move();
}

void NpcTakefoodState::OnUpdate() {
  NpcAiBase* npc = Npc();
  // The npc goes on standing at the point while it turns, so without IsPlayAction the next update
  // would start the turn again.
  if (IsPlayAction || takePointId == -1 || !npc || npc->CurPointID() != takePointId) return;
  IsPlayAction = true;
  TurnThen("NpcTakefoodState.Turned", [this] {
    NpcAiBase* n = Npc();
    const auto order = n ? n->CurOrderData() : nullptr;
    if (!order) return;
    PickUpDish(order->TransactionId);
    PlayActionOnce(NpcActionType::TakeFood, "NpcTakefoodState.Taken", [this] {
      if (FSM) FSM->ChangeState(NpcStateType::ToSendFood);
    });
  });
}

void NpcTakefoodState::OnExit() {
  IsPlayAction = false;
  takePointId = -1;
}
