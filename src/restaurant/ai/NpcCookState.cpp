/*
 * Takes an order from Making to Completed at a kitchenware point. OnEnter checks the order, holds
 * a point and starts the walk; OnUpdate waits for the arrival and starts the turn, then Cook runs
 * a timer that ends in Cooked. The order is carried by the NPC throughout, so each step fetches it
 * anew.
 */
#include "restaurant/ai/NpcCookState.h"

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

namespace {
constexpr float kCookDefaultSeconds = 10.0f;
constexpr float kCookClipTime = 10.0f;
}

void NpcCookState::OnEnter() {
  IsPlayAction = false;
  // Reset before the early returns, so that OnUpdate does nothing when no point was chosen.
  workPointId = -1;
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  const auto order = npc->CurOrderData();
  if (!order || order->StateType != OrderStateType::Making) {
    npc->SetCurOrderData(nullptr);
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const ITownMapPathPoint* point =
      graph.GetIdlePointByType(npc->CurRestaurantId(), static_cast<int>(MapPointType::KitchenwarePoint), npc->CurPointID());
  if (!point) {
    Orv::LogHelper::LogErrorFormat("ID为 {0} 的服务员没有找到区域ID为 {1} 对应的厨具点", {npc->NpcId(), npc->CurRestaurantId()});
    // Back to HaveOrder before it is queued, and then taken off the NPC, so the order isn't both
    // waiting and carried.
    order->StateType = OrderStateType::HaveOrder;
    InformationManager::Instance().AddOrderToRestaurantDic(order->RestaurantId, order);
    npc->SetCurOrderData(nullptr);
    NpcFSMManager* fsm = FSM;
    fsm->RemoveState(NpcStateType::Cook);  // the machine keeps the removed state alive while it runs
    fsm->ChangeState(NpcStateType::Idle);
    return;
  }
  workPointId = point->id;
  // The point is held before the walk starts, not on arrival, so it is already marked while the
  // NPC is on its way.
  graph.SetSpecialPointState(workPointId, npc->NpcId());
  npc->SetTargetPointID(workPointId);
  npc->Move();
}

void NpcCookState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (IsPlayAction || workPointId == -1 || !npc || npc->CurPointID() != workPointId) return;
  IsPlayAction = true;  // arrived: the turn and the cooking run once
  TurnThen("NpcCookState.Turned", [this] { Cook(); });
}

void NpcCookState::Cook() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  const auto order = npc->CurOrderData();
  const INpcActionItem* action = NpcManager::GetNpcActionItemByType(npc->NpcId(), static_cast<int>(NpcActionType::CookFood));
  // Without a usable clip there is no cooking time either: the order is completed at once.
  if (!action || action->ActionRes.empty()) {
    Cooked();
    return;
  }
  const ICookBookVO* recipe = order ? StaticDataManager::GetInstance().CookBookMap.GetItem(order->TransactionId) : nullptr;
  // A recipe with CookTime 25 cooks for 25 seconds; without an order or a recipe it takes 10.
  const float seconds = recipe ? static_cast<float>(recipe->CookTime) : kCookDefaultSeconds;
  NpcManager::SetCharacterEquip(action, npc->Character());
  IsPlayAction = true;
  // The clip loops with an empty callback, so the timer below, not the animation, ends the
  // cooking.
  npc->PlayAction(action->ActionRes, {}, kCookClipTime, 0, true, engine::WrapMode::Loop);
  After(seconds, "NpcCookState.Cooked", [this] {
    if (NpcAiBase* n = Npc()) NpcManager::ClearCharacterEquip(n->Character());
    Cooked();
  });
}

void NpcCookState::Cooked() {
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  // Set before the state change, because NpcCookSendState turns away an order that isn't
  // Completed.
  if (const auto order = npc->CurOrderData()) order->StateType = OrderStateType::Completed;
  FSM->ChangeState(NpcStateType::CookTakefood);
  IsPlayAction = false;
}

void NpcCookState::OnExit() {
  IsPlayAction = false;
  // Clears what is scheduled under this state, so nothing of it fires after the NPC has moved on.
  Orv::TimeManager::Instance().ClearSchedule(this);
}
