#pragma once
#include "core/BaseModel.h"

// The model of the player's profile. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("UserDataModel.InitModel"); it grows with its feature.
class UserDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
