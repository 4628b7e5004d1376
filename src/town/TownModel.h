#pragma once
#include "core/BaseModel.h"

// The model of the town state: maps, areas and slots. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("TownModel.InitModel"); it grows with its feature.
class TownModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
