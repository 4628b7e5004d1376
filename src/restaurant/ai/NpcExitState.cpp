/*
 * Sends the guest home in OnEnter and polls for its arrival in OnUpdate, which then hands the NPC
 * to NpcManager::HideNpc.
 */
#include "restaurant/ai/NpcExitState.h"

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
constexpr float kExitLineSeconds = 6.0f;
}

void NpcExitState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc || !npc->NpcItem()) return;
  Orv::LogHelper::Log("<color=#ff0000>进入离开状态</color>");
  // A guest's path is searched from its current point, so that is first brought up to the end of
  // the last move.
  if (npc->CurPointID() != npc->CurMoveEndPointID()) npc->SetCurrentPointId(npc->CurMoveEndPointID());
  // The line is for a guest that has no order, so the order is cleared at the end, after this
  // test.
  if (!npc->CurOrderData()) npc->BubblePop(npc->NpcItem()->dialogue5, {}, kExitLineSeconds, false, false, "");
  if (npc->BornPointID() != -1) npc->SetTargetPointID(npc->BornPointID());
  npc->Move();
  npc->SetDontRemovePath(true);
  npc->SetCurOrderData(nullptr);
}

void NpcExitState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (IsPlayAction || !npc || npc->CurPointID() != npc->TargetPointID()) return;
  const int id = npc->NpcId();
  FSM = nullptr;  // the body and this machine go with HideNpc
  // Must stay the last statement, as nothing of this state may be touched after it; the id was
  // copied for that reason.
  NpcManager::Instance().HideNpc(id);
}

void NpcExitState::OnExit() { IsPlayAction = false; }
