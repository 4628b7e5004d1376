/*
 * Takes a guest's order in steps: OnEnter sends the NPC to the order point of the guest's seat,
 * OnUpdate notices the arrival, Arrived starts the action and the first line, and Say and OnReset
 * go through the dialogue line by line. The talk alternates between two machines: the end of a
 * line calls OnReset on the guest's current state, and this state goes on when its own OnReset is
 * called. EndDialogue closes the talk, queues the order and returns to Idle.
 */
#include "restaurant/ai/NpcOrderState.h"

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

#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "restaurant/IOrderDialog.h"
#include "story/views/StoryTools.h"

namespace {
constexpr float kOrderLineSeconds = 3.0f;
constexpr float kOrderFallbackSeconds = 3.0f;
}

// Also the normal end of a talk, not just a failure: the order becomes HaveOrder, goes to the
// orders of its restaurant and leaves the NPC. Without an order it does nothing, so a repeated
// call cannot queue one twice.
void NpcOrderState::GiveUp() {
  NpcAiBase* npc = Npc();
  if (!npc || !npc->CurOrderData()) return;
  const auto order = npc->CurOrderData();
  order->StateType = OrderStateType::HaveOrder;
  InformationManager::Instance().AddOrderToRestaurantDic(order->RestaurantId, order);
  npc->SetCurOrderData(nullptr);
}

void NpcOrderState::OnEnter() {
  IsPlayAction = false;
  NpcAiBase* npc = Npc();
  if (!npc) return;
  const auto& order = npc->CurOrderData();
  NpcAiBase* guest = order ? order->FromCharacter.Get() : nullptr;
  // An order whose guest is gone is dropped here and not queued.
  if (!guest) {
    npc->SetCurOrderData(nullptr);
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  // The guest's seat, not the NPC's own position, decides which order point is used.
  orderPointId = TownWayPointManager::Instance().GetRecentlyPointByPointIdAndType(
      npc->CurRestaurantId(), static_cast<int>(MapPointType::OrderPoint), guest->SeatPointId());
  if (orderPointId != -1) {
    npc->SetTargetPointID(orderPointId);
    npc->Move();
    return;
  }
  Orv::LogHelper::LogErrorFormat("{0}没有找到座位点 {1} 对应的点餐点", {npc->NpcId(), guest->SeatPointId()});
  // With no point to walk to, the order is queued without any talk.
  GiveUp();
  FSM->ChangeState(NpcStateType::Idle);
}

void NpcOrderState::OnUpdate() {
  NpcAiBase* npc = Npc();
  // orderPointId is -1 outside a visit, which keeps an unset point from counting as an arrival.
  if (IsPlayAction || orderPointId == -1 || !npc || npc->CurPointID() != orderPointId) return;
  if (CharacterBase* body = npc->Character()) body->StopMove();
  if (npc->CurOrderData()) npc->CurOrderData()->StateType = OrderStateType::Ordering;
  const ITownMapPathPoint* point = npc->CurPointInfo();
  if (point && point->RotationAngle != 0) {
    IsPlayAction = true;  // no second arrival while the turn runs
    npc->Rotating(point->RotationAngle, Guarded("NpcOrderState.Turned", [this] { Arrived(); }));
  } else {
    Arrived();
  }
}

void NpcOrderState::Arrived() {
  NpcAiBase* npc = Npc();
  if (!FSM || !npc || !npc->NpcItem()) return;
  const INpcActionItem* action = NpcManager::GetNpcActionItemByType(npc->NpcId(), static_cast<int>(NpcActionType::OrderDishes));
  // Without an action to play, the talk is skipped and the order is queued at once.
  if (!action || action->ActionRes.empty()) {
    GiveUp();
    FSM->ChangeState(NpcStateType::Idle);
    IsPlayAction = false;
    return;
  }
  NpcManager::SetCharacterEquip(action, npc->Character());
  IsPlayAction = true;
  if (CharacterBase* body = npc->Character()) body->PlayWait(false);
  // Loops behind the talk and has no end callback; EndDialogue is what ends the visit.
  npc->PlayAction(action->ActionRes, {}, 100, 0, true, engine::WrapMode::Loop);
  const IOrderDialog* dialog = NpcManager::GetRandomOrderDialog();
  if (!dialog || dialog->WaiterList().empty()) {
    // With no lines to speak, a timer stands in for the talk and the order is still queued.
    After(kOrderFallbackSeconds, "NpcOrderState.Fallback", [this] { EndDialogue(); });
    return;
  }
  Say(dialog->id, 0);
}

// The caller must pass a k inside WaiterList: Arrived has checked that the list is not empty, and
// OnReset checks the range. The dialogue is looked up by id each time, so no pointer to it is kept
// between lines.
void NpcOrderState::Say(int dialogId, int k) {
  NpcAiBase* npc = Npc();
  const IOrderDialog* dialog = StoryDataManager::GetInstance().NpcOrderDialogMap.GetItem(dialogId);
  if (!npc || !dialog) return;
  std::string name;
  const auto& order = npc->CurOrderData();
  // The bubble gets the guest's name, not the speaker's; it stays empty if the guest, its body or
  // its data is missing.
  if (NpcAiBase* guest = order ? order->FromCharacter.Get() : nullptr)
    if (CharacterBase* body = guest->Character())
      if (body->ChaData()) name = StoryTools::ParseDialogText(body->ChaData()->gameName);
  npc->BubblePop(dialog->WaiterList()[static_cast<size_t>(k)], Guarded("NpcOrderState.LineEnd", [this, dialogId, k] {
                   NpcAiBase* n = Npc();
                   const auto& o = n ? n->CurOrderData() : nullptr;
                   NpcAiBase* guest = o ? o->FromCharacter.Get() : nullptr;
                   if (!guest) {
                     // The guest or its order vanished mid-dialogue: give the order up rather than loop for ever.
                     EndDialogue();
                     return;
                   }
                   // Sends the index of the line just spoken, so the guest's state can tell where
                   // the dialogue stands.
                   if (guest->FSM() && guest->FSM()->CurrentState) guest->FSM()->CurrentState->OnReset({std::any(dialogId), std::any(k)});
                 }),
                 kOrderLineSeconds, false, false, name);
}

// The index is used as it comes, so the caller has to advance it. With two waiter lines, 0 and 1
// are spoken and 2 ends the dialogue.
void NpcOrderState::OnReset(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  // The pointer form of any_cast gives null for another type instead of throwing; both values must
  // be exactly int, or the call is ignored.
  const int* dialogId = std::any_cast<int>(&args[0]);
  const int* index = std::any_cast<int>(&args[1]);
  if (!dialogId || !index) return;
  const IOrderDialog* dialog = StoryDataManager::GetInstance().NpcOrderDialogMap.GetItem(*dialogId);
  if (dialog && *index >= 0 && static_cast<size_t>(*index) < dialog->WaiterList().size()) {
    Say(*dialogId, *index);
    return;
  }
  EndDialogue();
}

void NpcOrderState::EndDialogue() {
  NpcAiBase* npc = Npc();
  if (!FSM || !npc) return;
  NpcManager::ClearCharacterEquip(npc->Character());
  // Queued before the change of state, so the NPC enters Idle with no order on it.
  GiveUp();
  FSM->ChangeState(NpcStateType::Idle);
  IsPlayAction = false;
}

void NpcOrderState::OnExit() {
  IsPlayAction = false;
  // Clears the point of this visit; the next OnEnter may return before it sets a new one.
  orderPointId = -1;
  Orv::TimeManager::Instance().ClearSchedule(this);
}
