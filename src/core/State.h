#pragma once
// One state of a StateMachine: the machine calls OnEnter when it becomes current, OnUpdate once a
// frame while it is, OnLeave when the machine changes away from it, OnDestroy when the machine ends.
#include "core/StateType.h"

class StateMachine;

class State {
 public:
  explicit State(StateMachine* machine) : m_Machine(machine) {}
  virtual ~State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  virtual void OnEnter() = 0;
  virtual void OnUpdate() {}
  virtual void OnLeave() = 0;
  virtual void OnDestroy() = 0;

  StateType GetStageType() const { return m_Type; }

 protected:
  StateType m_Type = StateType::None;  // set by the derived class
  StateMachine* m_Machine;
};
