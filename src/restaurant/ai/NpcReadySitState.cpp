/*
 * Walks a guest to its seat and changes to WaitOrder once its current point equals its target.
 */
#include "restaurant/ai/NpcReadySitState.h"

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

void NpcReadySitState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  // Without a seat (-1) the earlier target is kept, and reaching that point leads to WaitOrder as
  // well.
  if (npc->SeatPointId() != -1) npc->SetTargetPointID(npc->SeatPointId());
  npc->Move();
}

void NpcReadySitState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (npc && npc->CurPointID() == npc->TargetPointID()) FSM->ChangeState(NpcStateType::WaitOrder);
}

void NpcReadySitState::OnExit() { IsPlayAction = false; }
