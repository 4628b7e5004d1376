#include "restaurant/ai/NpcFarewellState.h"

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
constexpr float kNpcFarewellStateLineSeconds = 6.0f;
}

void NpcFarewellState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc || !npc->NpcItem()) return;
  const int chaId = npc->NpcItem()->CharacterID;
  const ActionInfo* p = std::any_cast<ActionInfo>(&Parameter);
  if (!p) {
    Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 的欢迎动画信息", {chaId});
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  npc->BubblePop(p->DiglogId, {}, kNpcFarewellStateLineSeconds, false, false, "");
  const INpcActionItem* action = NpcManager::GetNpcActionItemByType(npc->NpcId(), p->ActionId);
  if (!action || action->ActionRes.empty()) {
    Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 的动作ID为 {1} 的动作", {chaId, p->ActionId});
    FSM->ChangeState(NpcStateType::Idle);
    return;
  }
  NpcManager::SetCharacterEquip(action, npc->Character());
  IsPlayAction = true;
  npc->PlayAction(action->ActionRes, Guarded("NpcFarewellState.End", [this] {
                    if (NpcAiBase* n = Npc()) NpcManager::ClearCharacterEquip(n->Character());
                    if (FSM) FSM->ChangeState(NpcStateType::Idle);
                    IsPlayAction = false;
                  }),
                  0, 0, true, engine::WrapMode::Once);
}

void NpcFarewellState::OnExit() { IsPlayAction = false; }
