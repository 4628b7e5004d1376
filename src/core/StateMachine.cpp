/*
 * Keeps the registered states, hands control from one to the next and forwards the frame tick to
 * the current one. The current state is a bare pointer to an object the machine owns, so states
 * taken out of the registry stay alive until the machine itself goes.
 */
#include "core/StateMachine.h"

#include "engine/base/Log.h"

StateMachine::~StateMachine() = default;

bool StateMachine::AddState(std::unique_ptr<State> state) {
  if (!state) return false;
  int key = static_cast<int>(state->GetStageType());
  if (m_StateDic.contains(key)) return false;
  m_StateDic.insert_or_assign(key, std::move(state));
  return true;
}

StateType StateMachine::GetCurStateType() const { return m_CurState ? m_CurState->GetStageType() : StateType::None; }

bool StateMachine::ChangeState(StateType type) {
  std::unique_ptr<State>* next = m_StateDic.get(static_cast<int>(type));
  if (!next) {
    engine::Debug::Log("m_StateDic don't contains key:" + StateTypeName(type));
    return false;
  }
  // The registry check comes first, so after Clear even a change to the current type fails.
  if (m_CurState && m_CurState->GetStageType() == type) return true;
  if (m_CurState) m_CurState->OnLeave();
  // Looked up again: OnLeave may have changed the registry.
  next = m_StateDic.get(static_cast<int>(type));
  if (!next) {
    engine::Debug::Log("m_StateDic don't contains key:" + StateTypeName(type));
    return false;
  }
  m_CurState = next->get();
  m_CurState->OnEnter();
  return true;
}

void StateMachine::OnUpdate() {
  if (m_CurState) m_CurState->OnUpdate();
}

void StateMachine::Clear() {
  // Moved rather than destroyed: m_CurState may point at one of them.
  for (auto& [type, state] : m_StateDic) retired_.push_back(std::move(state));
  m_StateDic.clear();
}

void StateMachine::OnDestroy() {
  for (auto& [type, state] : m_StateDic)
    if (state) state->OnDestroy();
  Clear();
}

void StateMachine::LogWrongHolderType() const {
  engine::Debug::LogError("StateMachine.GetHolder: the holder is of another type");
}
