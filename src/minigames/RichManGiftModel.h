#pragma once
#include "core/CallTrace.h"
#include "core/BaseModel.h"

// The model of the dice board's gift offers. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("RichManGiftModel.InitModel"); it grows with its feature.
class RichManGiftModel : public Orv::BaseModel {
 public:
  void InitModel() override;
 public:
  // The gold road progress from the server prefs; noted in Orv::CallTrace until the feature comes.
  void SyncServerGoldRoad() { Orv::CallTrace::Record("RichManGiftModel.SyncServerGoldRoad"); }
};
