#pragma once
#include "core/BaseModel.h"

// The model of the player's experiment groups. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("ABTestModel.InitModel"); it grows with its feature.
class ABTestModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
