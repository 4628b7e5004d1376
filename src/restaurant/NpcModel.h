#pragma once
#include "core/CallTrace.h"
#include "core/BaseModel.h"

// The model of the restaurant guests. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("NpcModel.InitModel"); it grows with its feature.
class NpcModel : public Orv::BaseModel {
 public:
  void InitModel() override;

 public:
  // The rebuild from a server save asks for it; noted in Orv::CallTrace until the feature comes.
  void SyncNpcUnlockList() { Orv::CallTrace::Record("NpcModel.SyncNpcUnlockList"); }
};
