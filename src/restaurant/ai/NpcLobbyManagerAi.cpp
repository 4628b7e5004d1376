/*
 * Turns the guests' greeting events into states of the lobby manager. Init builds the machine and
 * starts it in Birth; from then on OnWelcome and OnFarewell pass their event to LobbyGreet, which
 * unpacks the ActionInfo, stores it in the greeting state and switches to that state. An event
 * that comes at the wrong time is dropped, not queued.
 */
#include "restaurant/ai/NpcLobbyManagerAi.h"

#include <memory>

#include "core/EventManager.h"
#include "core/LogHelper.h"
#include "core/UserEventType.h"
#include "restaurant/NpcManager.h"
#include "restaurant/ai/NpcBirthState.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "restaurant/ai/NpcFarewellState.h"
#include "restaurant/ai/NpcIdleAboutState.h"
#include "restaurant/ai/NpcIdleState.h"
#include "restaurant/ai/NpcWelcomeState.h"
#include "town/ITownMapPathPoint.h"

void NpcLobbyManagerAi::Init(const INpcItem* npcItem, int bornId, int restaurantId) {
  ChaAiType = CharacterAiType::LobbyManager;
  NpcAiBase::Init(npcItem, bornId, restaurantId);
  NpcFSMManager& fsm = CreateFSM();
  fsm.AddState(std::make_unique<NpcBirthState>(&fsm));
  fsm.AddState(std::make_unique<NpcIdleState>(&fsm));
  fsm.AddState(std::make_unique<NpcIdleAboutState>(&fsm));
  fsm.AddState(std::make_unique<NpcFarewellState>(&fsm));
  fsm.AddState(std::make_unique<NpcWelcomeState>(&fsm));
  fsm.ChangeState(NpcStateType::Birth);
}

namespace {

// Adding and removing both build their listener here, so the one removed is bound to the same
// object and method as the one added.
Orv::EventListener LobbyListener(NpcLobbyManagerAi* self, bool welcome) {
  return welcome ? engine::Bind(self, &NpcLobbyManagerAi::OnWelcome) : engine::Bind(self, &NpcLobbyManagerAi::OnFarewell);
}

// The guests raise the greeting events with the point's ActionInfo as the list [ActionId, DiglogId, PlayTime].
bool LobbyActionInfo(const engine::EventData& obj, ActionInfo& out) {
  // Needs at least two values and leaves out untouched when there are fewer. The play time is
  // optional: [3, 12] gives ActionId 3, DiglogId 12 and PlayTime 0.
  const auto& list = obj.AsList();
  if (list.size() < 2) return false;
  out.ActionId = list[0].AsInt(0);
  out.DiglogId = list[1].AsInt(0);
  out.PlayTime = list.size() > 2 ? static_cast<float>(list[2].AsDouble(0)) : 0.0f;
  return true;
}

}  // namespace

void NpcLobbyManagerAi::AddEventListener() {
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::NPC_AI_LOBBY_MANAGER_WELCOME, LobbyListener(this, true));
  bus.AddEventListener(UserEventType::NPC_AI_LOBBY_MANAGER_FAREWELL, LobbyListener(this, false));
}

// Has to name the same pairs of event and handler as AddEventListener; a handler added there needs
// its removal here, as the listener is bound to this object.
void NpcLobbyManagerAi::RemoveEventListener() {
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.RemoveEventListener(UserEventType::NPC_AI_LOBBY_MANAGER_WELCOME, LobbyListener(this, true));
  bus.RemoveEventListener(UserEventType::NPC_AI_LOBBY_MANAGER_FAREWELL, LobbyListener(this, false));
}

namespace {

void LobbyGreet(NpcFSMManager* fsm, const engine::EventData& obj, NpcStateType greeting) {
  ActionInfo info;
  if (!fsm || !LobbyActionInfo(obj, info)) return;
  // Only a manager standing in Idle greets; one wandering in IdleAbout lets the guest pass.
  if (fsm->StateType != NpcStateType::Idle) return;
  // The parameter goes in before the change, because the farewell starts playing in OnEnter. As
  // the manager is no longer in Idle afterwards, a second guest's event during the greeting has no
  // effect.
  if (NpcState* state = fsm->GetState(greeting)) state->SetParameter(info);
  fsm->ChangeState(greeting);
}

}  // namespace

// The event type is not used, since each handler is registered for one event and stands for one
// greeting.
void NpcLobbyManagerAi::OnWelcome(int, const engine::EventData& obj) { LobbyGreet(FSM(), obj, NpcStateType::Welcome); }
void NpcLobbyManagerAi::OnFarewell(int, const engine::EventData& obj) { LobbyGreet(FSM(), obj, NpcStateType::Farewell); }
