/*
 * Runs one meal between two moments: OnEnter puts out the dish, starts the looping eat action and
 * sets a timer, and Finish clears up when the timer runs out. foodChaId, drawn in OnEnter, is the
 * key by which the dish is removed again. The seat and the dish are given back on two paths, in
 * Finish and in the branch for a missing eat action, and both lead to ReadyExit.
 */
#include "restaurant/ai/NpcEatState.h"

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

#include "characters/CharacterViewLogic.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "story/VxStoryManager.h"

namespace {
constexpr float kEatLineSeconds = 6.0f;
}

void NpcEatState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc || !npc->NpcItem()) return;
  NpcManager& manager = NpcManager::Instance();
  manager.RemoveIdleGuest(npc->NpcId(), false);
  npc->BubblePop(npc->NpcItem()->dialogue3, {}, kEatLineSeconds, false, false, "");
  const auto order = npc->CurOrderData();
  // Without an order the dish id is 0, and the guest still goes through the rest of the meal.
  const int dish = order ? order->TransactionId : 0;
  // A run-wide counter: the clock's seconds plus the dish gave two guests eating in one second one key.
  foodChaId = manager.NextFoodObjectId();
  foodCha = manager.CreateItemCharacter(dish, npc->CurRestaurantId(), static_cast<int>(MapPointType::FoodPoint), npc->CurPointID(),
                                        foodChaId);
  // The handle can be empty; the guest then eats without a visible dish, and the removal by
  // foodChaId still runs.
  if (CharacterBase* food = foodCha.Get()) {
    if (const ICharacterItem* row = StoryDataManager::GetInstance().GetCharacterById(dish)) food->SetWaitAni(row->waitAniName);
    food->PlayWait(false);
    food->AddCharacterEquip(manager.PanziID);
    if (CharacterBase* plate = food->CharacterEquip()) {
      plate->SetWaitAni("pm_baipanzi_daiji");
      plate->PlayWait(false);
    }
  }
  const INpcActionItem* eat = NpcManager::GetNpcActionItemByType(npc->NpcId(), static_cast<int>(NpcActionType::SitEat));
  if (!eat || eat->ActionRes.empty()) {
    Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 的吃饭动画，改为离开状态", {npc->NpcItem()->CharacterID});
    // No timer has been set on this path, so the seat and the dish are released here before
    // leaving.
    TownWayPointManager::Instance().SetSeatPointState(npc->SeatPointId(), 0);
    if (CharacterViewLogic* layer = VxStoryManager::Instance().Character()) layer->RemoveNpcItemCharacter(foodChaId);
    FSM->ChangeState(NpcStateType::ReadyExit);
    return;
  }
  NpcManager::SetCharacterEquip(eat, npc->Character());
  IsPlayAction = true;
  const float eatTime = static_cast<float>(npc->NpcItem()->eatTime);
  // The action loops and has no end callback; the timer below ends the meal, so an eatTime of 20
  // leads to Finish after 20 seconds.
  npc->PlayAction(eat->ActionRes, {}, eatTime, 0, true, engine::WrapMode::Loop);
  After(eatTime, "NpcEatState.Done", [this] { Finish(); });
}

void NpcEatState::Finish() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  NpcManager::ClearCharacterEquip(npc->Character());
  TownWayPointManager::Instance().SetSeatPointState(npc->SeatPointId(), 0);
  if (CharacterViewLogic* layer = VxStoryManager::Instance().Character()) layer->RemoveNpcItemCharacter(foodChaId);
  foodCha = nullptr;
  FSM->ChangeState(NpcStateType::ReadyExit);
  IsPlayAction = false;
}

void NpcEatState::OnUpdate() {}

void NpcEatState::OnExit() {
  if (NpcAiBase* npc = Npc())
    if (CharacterBase* body = npc->Character()) body->HideEmojiBubble();
  IsPlayAction = false;
  Orv::TimeManager::Instance().ClearSchedule(this);
}
