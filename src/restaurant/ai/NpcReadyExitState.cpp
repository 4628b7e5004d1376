/*
 * Sends a guest off: it stands up, walks to the exit point and changes to Exit on arrival. The
 * goodbye line starts along with the stand-up clip or the walk and delays neither. IsPlayAction
 * holds back the arrival check in OnUpdate until the clip has ended and WalkOut has set the new
 * target.
 */
#include "restaurant/ai/NpcReadyExitState.h"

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
constexpr float kReadyExitLineSeconds = 6.0f;
}

void NpcReadyExitState::WalkOut() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  // Asks for DoorExitPoint, whereas NpcState::WalkToDoorOrExit asks for DoorEnterPoint.
  const ITownMapPathPoint* door = TownWayPointManager::Instance().GetPointByDiningroodIdAndPointType(
      npc->CurRestaurantId(), static_cast<int>(MapPointType::DoorExitPoint), nullptr, -1, false);
  if (door) {
    npc->SetTargetPointID(door->id);
  } else {
    Orv::LogHelper::LogErrorFormat("角色ID为 {0} 的没有找到餐厅出口", {npc->NpcItem() ? npc->NpcItem()->CharacterID : 0});
    npc->SetTargetPointID(npc->BornPointID());
  }
  npc->Move();
}

void NpcReadyExitState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc || !npc->NpcItem()) return;
  const INpcItem& row = *npc->NpcItem();
  const INpcActionItem* stand = NpcManager::GetNpcActionItemByType(row.id, static_cast<int>(NpcActionType::StandUp));
  if (!stand || stand->ActionRes.empty()) {
    Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 的起立动画，直接移动到餐厅出口", {row.CharacterID});
    WalkOut();
  } else {
    NpcManager::SetCharacterEquip(stand, npc->Character());
    IsPlayAction = true;
    npc->PlayAction(stand->ActionRes, Guarded("NpcReadyExitState.Stood", [this] {
                      if (NpcAiBase* n = Npc()) NpcManager::ClearCharacterEquip(n->Character());
                      // The target is set before IsPlayAction is cleared. The other way round,
                      // OnUpdate could find the guest still at its old target, the seat, and end
                      // the walk before it began.
                      WalkOut();
                      IsPlayAction = false;
                    }),
                    0, 0, true, engine::WrapMode::Once);
  }
  // No order at all counts as not delivered and gives dialogue6.
  const bool delivered = npc->CurOrderData() && npc->CurOrderData()->StateType == OrderStateType::Delivered;
  npc->BubblePop(delivered ? row.dialogue4 : row.dialogue6, {}, kReadyExitLineSeconds, false, false, "");
}

void NpcReadyExitState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (!IsPlayAction && npc && npc->CurPointID() == npc->TargetPointID()) FSM->ChangeState(NpcStateType::Exit);
}

void NpcReadyExitState::OnExit() { IsPlayAction = false; }
