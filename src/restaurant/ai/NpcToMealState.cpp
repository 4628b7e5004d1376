/*
 * Sends a guest to the door and decides there, on arrival, whether it stays. OnEnter sets the walk
 * going and OnUpdate compares the current point with the target until they match. The free seat is
 * looked up at the door, not at the start, so the choice rests on the seats as they are then.
 */
#include "restaurant/ai/NpcToMealState.h"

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

namespace {
constexpr float kToMealLineSeconds = 6.0f;
}

void NpcToMealState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc || !npc->NpcItem()) return;
  npc->BubblePop(npc->NpcItem()->dialogue1, {}, kToMealLineSeconds, false, false, "");
  WalkToDoorOrExit();
}

void NpcToMealState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (!npc || npc->CurPointID() != npc->TargetPointID()) return;
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const int seat = graph.GetIdleSeatPointId(npc->CurRestaurantId());
  // Both conditions must hold: a free seat in an area without a waiter still leads to Exit, and
  // the seat is then left unmarked.
  if (seat >= 0 && NpcManager::Instance().CheckAreaHasNpcByType(npc->CurRestaurantId(), CharacterAiType::Waiter)) {
    // The seat is marked and stored on the npc before the change, so its id is there when ReadySit
    // is entered.
    graph.SetSeatPointState(seat, 1);
    npc->SetSeatPointId(seat);
    FSM->ChangeState(NpcStateType::ReadySit);
  } else {
    FSM->ChangeState(NpcStateType::Exit);
  }
}

void NpcToMealState::OnExit() { IsPlayAction = false; }
