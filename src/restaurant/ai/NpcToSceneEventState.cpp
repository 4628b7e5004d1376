/*
 * Brings a guest to the door and gives it a seat for a scene event, or sends it away. OnEnter
 * filters out other roles and starts the walk, and OnUpdate acts once the npc's current point
 * equals its target. Unlike NpcToMealState, it asks for no waiter in the area.
 */
#include "restaurant/ai/NpcToSceneEventState.h"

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

void NpcToSceneEventState::OnEnter() {
  IsPlayAction = false;
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  // Other roles go to Idle before a walk is started, so they take no guest seat.
  if (npc->ChaAiType != CharacterAiType::Guest) {
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  WalkToDoorOrExit();
}

void NpcToSceneEventState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (!npc || !FSM || npc->CurPointID() != npc->TargetPointID()) return;
  TownWayPointManager& graph = TownWayPointManager::Instance();
  const int seat = graph.GetIdleSeatPointId(npc->CurRestaurantId());
  // Ids from 0 up are real seats; a negative one means none is free and falls through to Exit.
  if (seat >= 0) {
    graph.SetSeatPointState(seat, 1);
    npc->SetSeatPointId(seat);
    FSM->ChangeState(NpcStateType::ReadySceneEvent);
    return;
  }
  Orv::LogHelper::Log("<color=#ff0000>执行事件，没有找到空位,改为离开</color>");
  FSM->ChangeState(NpcStateType::Exit);
}

void NpcToSceneEventState::OnExit() { IsPlayAction = false; }
