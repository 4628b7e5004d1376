/*
 * Owns the states of one NPC and passes control between them: AddState fills the map, ChangeState
 * picks the current state, OnUpdate drives that one alone and Dispose ends the machine. States
 * call ChangeState from inside their own methods, so it must bear being entered again while it
 * runs.
 */
#include "restaurant/ai/NpcFSMManager.h"

#include <iterator>
#include <string>

#include "core/LogHelper.h"

NpcFSMManager::~NpcFSMManager() { Dispose(); }

void NpcFSMManager::AddState(std::unique_ptr<NpcState> state) {
  if (!state) return;
  const NpcStateType type = state->StateType();
  mNpcStateDic.try_emplace(type, std::move(state));  // the first state of a type stays
}

// CurrentState and StateType stay as they are, so a removed current state goes on getting OnUpdate
// until the next change.
void NpcFSMManager::RemoveState(NpcStateType type) {
  auto it = mNpcStateDic.find(type);
  if (it == mNpcStateDic.end()) return;
  removed_.push_back(std::move(it->second));
  mNpcStateDic.erase(it);
}

bool NpcFSMManager::HasState(NpcStateType type) const { return mNpcStateDic.count(type) != 0; }

NpcState* NpcFSMManager::GetState(NpcStateType type) const {
  auto it = mNpcStateDic.find(type);
  return it == mNpcStateDic.end() ? nullptr : it->second.get();
}

void NpcFSMManager::ChangeState(NpcStateType type) {
  NpcState* next = GetState(type);
  if (!next || type == StateType) return;
  if (CurrentState) CurrentState->OnExit();
  // Both fields are set before OnEnter because a state may change again from there:
  // NpcCookTakefoodState without a Completed order asks for Idle inside its OnEnter, and that
  // nested call must find CookTakefood as the state to exit.
  StateType = type;
  CurrentState = next;
  ++next->enterCount;
  next->OnEnter();
}

void NpcFSMManager::OnUpdate() {
  if (CurrentState) CurrentState->OnUpdate();
}

// A second call finds nothing left to do, so the destructor may follow an explicit Dispose. Npc is
// cleared after the exit, since NpcEatState::OnExit still uses the NPC.
void NpcFSMManager::Dispose() {
  if (CurrentState) {
    NpcState* current = CurrentState;
    CurrentState = nullptr;
    current->OnExit();
  }
  for (auto& [type, state] : mNpcStateDic) state->Dispose();
  for (auto& state : removed_) state->Dispose();
  Npc = nullptr;
  StateType = NpcStateType::None;
  mNpcStateDic.clear();
  removed_.clear();
}

namespace {
// The state type's name as the state list spells it.
const char* NpcStateName(NpcStateType type) {
  // The position of a name is the number of its NpcStateType: 2 gives Idle, and 26 or more gives a
  // question mark. A type inserted in the enum needs its name at the same place.
  static constexpr const char* kNames[] = {"None",       "Birth",        "Idle",     "IdleAbout", "ToMeal",
                                           "ReadySit",   "WaitOrder",    "Ordering", "WaitFood",  "Eat",
                                           "ReadyExit",  "Exit",         "Order",    "Cook",      "CookTakefood",
                                           "CookSend",   "TakeFood",     "ToSendFood", "LineUp",  "Rest",
                                           "Talk",       "Farewell",     "Welcome",  "ToSceneEvent",
                                           "ReadySceneEvent", "SceneEvent"};
  const auto i = static_cast<size_t>(type);
  return i < std::size(kNames) ? kNames[i] : "?";
}
}  // namespace

void NpcFSMManager::PrintAllState() const {
  std::string line;
  for (const auto& [type, state] : mNpcStateDic) line += std::string("[") + NpcStateName(type) + "] ";
  line += std::string("currentState:[") + NpcStateName(StateType) + "]";
  Orv::LogHelper::Log(line);
}
