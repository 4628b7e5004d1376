/*
 * Walks a guest to its seat and, once its current point equals its target, chooses between
 * SceneEvent and WaitOrder from the event model. An NPC that isn't a guest is turned away to Idle
 * on entry.
 */
#include "restaurant/ai/NpcReadySceneEventState.h"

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
#include "core/ObjectManager.h"
#include "sceneevents/SceneEventModel.h"

void NpcReadySceneEventState::OnEnter() {
  IsPlayAction = false;
  NpcAiBase* npc = Npc();
  if (!npc || !FSM) return;
  if (npc->ChaAiType != CharacterAiType::Guest) {
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  // A seat id of -1 means no seat; the target set earlier then stays in force.
  if (npc->SeatPointId() != -1) npc->SetTargetPointID(npc->SeatPointId());
  npc->Move();
}

void NpcReadySceneEventState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (!npc || !FSM || npc->CurPointID() != npc->TargetPointID()) return;
  const SceneEventModel* model = ObjectManager::GetInstance().sceneEventModel.get();
  // No model is treated like a finished event.
  if (!model || model->GetEventFinishState()) {
    FSM->ChangeState(NpcStateType::WaitOrder);
    return;
  }
  // An event in area 3 takes in a guest of restaurant 3, while a guest of restaurant 2 waits for
  // an order.
  FSM->ChangeState(model->userSceneEventVO.CurSceneEventRestID == npc->CurRestaurantId() ? NpcStateType::SceneEvent
                                                                                         : NpcStateType::WaitOrder);
}

void NpcReadySceneEventState::OnExit() { IsPlayAction = false; }
