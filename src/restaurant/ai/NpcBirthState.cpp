/*
 * Plays the birth as a chain of callbacks: OnEnter starts the turn, AfterTurn starts the bubble
 * and the clip, and the clip's end callback clears the props and picks the next state.
 * IsPlayAction is raised along the chain and dropped on the way out.
 */
#include "restaurant/ai/NpcBirthState.h"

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
constexpr int kBirthLine = 15;
constexpr float kBirthLineSeconds = 6.0f;
}  // namespace

void NpcBirthState::OnEnter() {
  NpcAiBase* npc = Npc();
  if (!npc) return;
  IsPlayAction = true;
  npc->Rotating(180, Guarded("NpcBirthState.Turned", [this] { AfterTurn(); }));
}

void NpcBirthState::AfterTurn() {
  NpcAiBase* npc = Npc();
  // Runs after the turn, not inside OnEnter, so the machine, the NPC and its row are checked
  // again.
  if (!FSM || !npc || !npc->NpcItem()) return;
  const INpcItem& row = *npc->NpcItem();
  CharacterBase* body = npc->Character();
  if (body && body->IsShowBirthBubble()) npc->BubblePop(kBirthLine, {}, kBirthLineSeconds, false, false, "");
  const INpcActionItem* action = NpcManager::GetNpcActionItemByType(row.id, static_cast<int>(NpcActionType::Birth));
  // A missing row and an empty clip name count alike: without a clip no end callback would come,
  // so the state is left right here.
  if (!action || action->ActionRes.empty()) {
    Orv::LogHelper::LogErrorFormat("没有找到角色ID为 {0} 的出生动画", {row.CharacterID});
    IsPlayAction = false;
    ToIdleAboutOrIdle();
    return;
  }
  NpcManager::SetCharacterEquip(action, body);
  IsPlayAction = true;
  npc->PlayAction(action->ActionRes, Guarded("NpcBirthState.End", [this] {
                    if (NpcAiBase* n = Npc()) NpcManager::ClearCharacterEquip(n->Character());
                    ToIdleAboutOrIdle();
                    IsPlayAction = false;
                  }),
                  0, 0, true, engine::WrapMode::Once);
}

void NpcBirthState::OnExit() { IsPlayAction = false; }
