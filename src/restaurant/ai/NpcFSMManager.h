#pragma once
// The state machine of one NPC: at most one state per type. A change to a type the role did not
// register, or to the current type, is ignored, so other code may address every NPC alike; a change
// exits the current state before entering the new one; removing a state never exits it.
#include <map>
#include <memory>
#include <vector>

#include "restaurant/ai/NpcState.h"

class NpcAiBase;

class NpcFSMManager {
 public:
  explicit NpcFSMManager(NpcAiBase* npc) : Npc(npc) {}
  ~NpcFSMManager();

  void AddState(std::unique_ptr<NpcState> state);
  void RemoveState(NpcStateType type);
  bool HasState(NpcStateType type) const;
  NpcState* GetState(NpcStateType type) const;
  void ChangeState(NpcStateType type);
  void OnUpdate();
  void Dispose();
  void PrintAllState() const;

  NpcAiBase* Npc = nullptr;
  NpcStateType StateType = NpcStateType::None;
  NpcState* CurrentState = nullptr;

 private:
  std::map<NpcStateType, std::unique_ptr<NpcState>> mNpcStateDic;
  // Removed states live on until the machine is disposed: the current one keeps running, and a state
  // may remove itself from inside its own work.
  std::vector<std::unique_ptr<NpcState>> removed_;
};
