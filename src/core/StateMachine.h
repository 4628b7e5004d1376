#pragma once
// A small finite-state machine: states registered by type, one current state, and a holder (the view
// or animation the states act on). Its owner fills it once, starts it with a first ChangeState, ticks
// it with OnUpdate every frame and ends it with OnDestroy.
//
// The machine owns its states. A holder that is a scene object is held weakly (GetHolder answers null
// once it is gone); any other holder must outlive the machine.
#include <memory>
#include <typeinfo>
#include <type_traits>
#include <vector>

#include "core/State.h"
#include "core/StateType.h"
#include "engine/scene/Object.h"
#include "engine/text/OrderedDict.h"

class StateMachine {
 public:
  StateMachine() = default;
  template <class T>
  explicit StateMachine(T* holder) {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      holderObject_ = engine::Handle<engine::Object>(holder);
    } else {
      holderPointer_ = holder;
      holderType_ = holder ? &typeid(T) : nullptr;
    }
  }
  ~StateMachine();
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // False (and nothing changes) when a state of the same type is registered; the machine does not
  // enter the new state.
  bool AddState(std::unique_ptr<State> state);
  StateType GetCurStateType() const;
  // Leaves the current state and enters the one registered under `type`. Changing to the current
  // type does nothing and answers true; an unregistered type logs and answers false. The new state
  // is current before its OnEnter runs, so OnEnter may change state again.
  bool ChangeState(StateType type);
  void OnUpdate();
  // Empties the registry; the current state stays current and is not told.
  void Clear();
  // Tells every registered state OnDestroy, then empties the registry; the current state stays set.
  void OnDestroy();

  // The holder as a T; null when there is none, when it is gone, or when it is not a T (an error).
  template <class T>
  T* GetHolder() const;

  State* GetCurState() const { return m_CurState; }

 private:
  void LogWrongHolderType() const;

  State* m_CurState = nullptr;
  engine::OrderedDict<int, std::unique_ptr<State>> m_StateDic;
  // States dropped by Clear/OnDestroy while one of them stays current are kept alive here.
  std::vector<std::unique_ptr<State>> retired_;
  engine::Handle<engine::Object> holderObject_;
  void* holderPointer_ = nullptr;
  const std::type_info* holderType_ = nullptr;
};

template <class T>
T* StateMachine::GetHolder() const {
  if constexpr (std::is_base_of_v<engine::Object, T>) {
    engine::Object* o = holderObject_.Get();
    if (!o) return nullptr;
    T* t = dynamic_cast<T*>(o);
    if (!t) LogWrongHolderType();
    return t;
  } else {
    if (!holderPointer_) return nullptr;
    if (*holderType_ != typeid(T)) {
      LogWrongHolderType();
      return nullptr;
    }
    return static_cast<T*>(holderPointer_);
  }
}
