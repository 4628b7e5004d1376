/*
 * Posts a guest's order and then reacts to what others do with it. The guest and the new-order
 * queue hold the same shared order object, so a change of its StateType by a staff member shows up
 * in OnUpdate here. SitDown and SeatActions are static and take the state as an argument, so that
 * other states can use them with their own timers. IsPlayAction holds the seat actions back while
 * a turn or an action runs.
 */
#include "restaurant/ai/NpcWaitOrderState.h"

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

#include "engine/base/Time.h"

namespace {
constexpr int kWaitOrderDish = 34;
}

// Plays the sit-down clip once and goes on to the seated idle when it ends. Without a clip or a
// body it goes to the idle step at once, and both ways clear IsPlayAction.
void NpcWaitOrderState::SitDown(NpcState& state) {
  NpcAiBase* npc = state.Npc();
  if (!npc || !npc->NpcItem()) return;
  CharacterBase* body = npc->Character();
  const int chaId = npc->NpcItem()->CharacterID;
  const std::string sit = NpcManager::GetNpcAnimNameByType(npc->NpcId(), static_cast<int>(NpcActionType::SitDown));
  const std::string idle = NpcManager::GetNpcAnimNameByType(npc->NpcId(), static_cast<int>(NpcActionType::SitIdle));
  // Runs after SitDown may have returned, so chaId and idle are copied, and the npc and its body
  // are fetched anew through the state.
  auto seated = [&state, chaId, idle] {
    NpcAiBase* n = state.Npc();
    CharacterBase* b = n ? n->Character() : nullptr;
    if (!b) return;
    if (!idle.empty()) {
      b->SetSitWaitAni(idle);
      b->PlaySitWait();
    } else {
      Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 坐着的待机动画，进入站立待机", {chaId});
      b->PlayWait(false);
    }
  };
  if (!sit.empty() && body) {
    npc->PlayAction(sit, state.Guarded("NpcWaitOrderState.Sat", [&state, seated] {
                      // After a turn the flag is still true from OnEnter; clearing it here lets
                      // the seat actions begin once the guest sits.
                      state.IsPlayAction = false;
                      seated();
                    }),
                    0, 0, true, engine::WrapMode::Once);
    return;
  }
  Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 坐下的动画，进入坐着待机", {chaId});
  seated();
  state.IsPlayAction = false;
}

// Adds up frame time while no action plays and starts a random action of the current point when
// duration is reached. With a duration of 80, the action starts after 80 seconds and the next
// count begins at 0 when it has ended.
void NpcWaitOrderState::SeatActions(NpcState& state, float& time, float duration, bool talk) {
  NpcAiBase* npc = state.Npc();
  if (state.IsPlayAction || !npc) return;
  time += engine::Time::deltaTime();
  if (time < duration) return;
  const ITownMapPathPoint* point = npc->CurPointInfo();
  // Returning before time is reset keeps the count full, so a point without actions is checked
  // again on the next update.
  if (!point || point->ActionInfoList.empty()) return;
  const ActionInfo action =
      point->ActionInfoList[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(point->ActionInfoList.size())))];
  time = 0;
  // The action replaces the seated clip, so the seated wait is started again when it ends.
  state.PlayStateAction(action, state.Guarded("NpcWaitOrderState.ActionEnd", [&state] {
                          if (NpcAiBase* n = state.Npc())
                            if (CharacterBase* b = n->Character()) b->PlaySitWait();
                        }),
                        talk);
}

void NpcWaitOrderState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  playActionDuration = static_cast<float>(NpcManager::RandomIntervalScale(60, 120));
  auto order = std::make_shared<RestaurantOrderData>();
  // The order is filled in before it enters the queue, so whoever takes it from there finds its
  // dish, area and guest.
  order->TransactionId = kWaitOrderDish;
  order->RestaurantId = npc->CurRestaurantId();
  order->FromCharacter = npc;
  npc->SetCurOrderData(order);
  InformationManager::Instance().AddOrderToNewDic(order->RestaurantId, order);
  const ITownMapPathPoint* point = npc->CurPointInfo();
  // An angle of 0 means that no turn is needed, and the guest sits down at once.
  if (point && point->RotationAngle != 0) {
    IsPlayAction = true;
    npc->Rotating(point->RotationAngle, Guarded("NpcWaitOrderState.Turned", [this] { SitDown(*this); }));
  } else {
    SitDown(*this);
  }
}

void NpcWaitOrderState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  // Checked before the seat actions and without regard to IsPlayAction, so an arriving staff
  // member is answered even while the guest is turning or playing an action.
  if (const auto& order = npc->CurOrderData()) {
    if (order->StateType == OrderStateType::Ordering) {
      FSM->ChangeState(NpcStateType::Ordering);
      return;
    }
    // Given up before the guest saw Ordering: it eats as the dialogue's end would have it, so that no
    // guest keeps its seat for ever.
    if (order->StateType == OrderStateType::HaveOrder || order->StateType == OrderStateType::Making) {
      order->StateType = OrderStateType::Delivered;
      FSM->ChangeState(NpcStateType::Eat);
      return;
    }
  }
  SeatActions(*this, playActionTime, playActionDuration);
}

// Resets the timer and the flag but leaves the order on the npc, where the states that follow can
// still read it.
void NpcWaitOrderState::OnExit() {
  playActionTime = 0;
  IsPlayAction = false;
}
