/*
 * Runs the guest's half of the order dialogue. Each OnReset message carries a dialogue id and a
 * line index; the guest speaks its line of that index if it has one, then sends the id and the
 * next index to the current state of the staff member named in its order. OnUpdate meanwhile
 * watches the order's state and moves the guest on to Eat.
 */
#include "restaurant/ai/NpcOrderingState.h"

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

#include "core/StoryDataManager.h"
#include "restaurant/IOrderDialog.h"

namespace {
constexpr float kOrderingLineSeconds = 3.0f;
}

void NpcOrderingState::OnEnter() {
  if (NpcAiBase* npc = Npc())
    if (CharacterBase* body = npc->Character()) body->HideEmojiBubble();
}

void NpcOrderingState::OnReset(const std::vector<std::any>& args) {
  NpcAiBase* npc = Npc();
  // Expects two ints, dialogue id and index; the pointer form of any_cast gives null for another
  // type, so a malformed message is dropped.
  if (!npc || args.size() < 2) return;
  const int* dialogId = std::any_cast<int>(&args[0]);
  const int* index = std::any_cast<int>(&args[1]);
  if (!dialogId || !index) return;
  const int id = *dialogId, k = *index;
  // Looks the NPC and its order up again when it runs, since either may be gone after the 3 s
  // line.
  auto handOver = [this, id, k] {
    NpcAiBase* n = Npc();
    if (!n || !n->CurOrderData()) return;
    NpcAiBase* staff = n->CurOrderData()->ToCharacter.Get();
    if (staff && staff->FSM() && staff->FSM()->CurrentState) staff->FSM()->CurrentState->OnReset({std::any(id), std::any(k + 1)});
  };
  const IOrderDialog* row = StoryDataManager::GetInstance().NpcOrderDialogMap.GetItem(id);
  // With two guest lines, index 1 is spoken and index 2 goes back at its end; index 2 has no line,
  // so index 3 goes back at once.
  if (row && k >= 0 && static_cast<size_t>(k) < row->CustomerList().size()) {
    npc->BubblePop(row->CustomerList()[static_cast<size_t>(k)], Guarded("NpcOrderingState.LineEnd", handOver), kOrderingLineSeconds,
                   false, false, "");
    return;
  }
  handOver();
}

void NpcOrderingState::OnUpdate() {
  NpcAiBase* npc = Npc();
  if (IsPlayAction || !npc || !npc->CurOrderData()) return;
  const auto& order = npc->CurOrderData();
  // Making counts too, as the order may already have moved past HaveOrder by this frame.
  if (order->StateType == OrderStateType::HaveOrder || order->StateType == OrderStateType::Making) {
    order->StateType = OrderStateType::Delivered;
    FSM->ChangeState(NpcStateType::Eat);
  }
}

void NpcOrderingState::OnExit() { IsPlayAction = false; }
