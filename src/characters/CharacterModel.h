#pragma once
#include "core/BaseModel.h"

// The model of the saved state of the town's characters. For now it holds nothing yet and notes its start-up
// in Orv::CallTrace ("CharacterModel.InitModel"); it grows with its feature.
class CharacterModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
