#pragma once
#include "core/BaseModel.h"

// The model of the main task line's progress. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("TownTaskModel.InitModel"); it grows with its feature.
class TownTaskModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
