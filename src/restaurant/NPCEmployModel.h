#pragma once
#include "core/CallTrace.h"
#include "core/BaseModel.h"

// The model of the hired staff per slot. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("NPCEmployModel.InitModel"); it grows with its feature.
class NPCEmployModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // Answers for the staff button's red dot (settable until the feature comes).
  bool newNpcActivity = false;
  bool npcSlotRedPoint = false;
  bool HasRedPoint_Activity_newNpc() const { return newNpcActivity; }
  bool NpcSlotRedPoint_All() const { return npcSlotRedPoint; }
 public:
  // The staff record from the server prefs; noted in Orv::CallTrace until the staff come.
  void SyncServerUserData() { Orv::CallTrace::Record("NPCEmployModel.SyncServerUserData"); }
  // Unlocks the staff slots whose unlock task is complete; noted in Orv::CallTrace
  // ("NPCEmployModel.JudgeUnlockNpcSlot_Task(<showView>)") until the staff slots come.
  void JudgeUnlockNpcSlot_Task(bool showView);
};
