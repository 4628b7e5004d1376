/*
 * Polls the guest's order on each update and fills the time until delivery with the shared seat
 * actions of NpcWaitOrderState, lending them its own timer fields.
 */
#include "restaurant/ai/NpcWaitFoodState.h"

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

#include "restaurant/ai/NpcWaitOrderState.h"

// Drawn once per entry, replacing the default of 15; SeatActions compares it with summed frame
// times, so it counts in seconds.
void NpcWaitFoodState::OnEnter() { playActionDuration = static_cast<float>(NpcManager::RandomIntervalScale(60, 120)); }

void NpcWaitFoodState::OnUpdate() {
  NpcAiBase* npc = Npc();
  // While a seat action plays, the order is not looked at, so a dish delivered meanwhile is
  // noticed after the action.
  if (IsPlayAction || !npc) return;
  if (npc->CurOrderData() && npc->CurOrderData()->StateType == OrderStateType::Delivered) {
    FSM->ChangeState(NpcStateType::Eat);
    return;
  }
  NpcWaitOrderState::SeatActions(*this, playActionTime, playActionDuration);
}

void NpcWaitFoodState::OnExit() {
  playActionTime = 0;
  IsPlayAction = false;
}
