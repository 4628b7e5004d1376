#pragma once
#include "core/BaseModel.h"

// The model of the player's saved state of the server-listed activities. For now it holds nothing yet and
// notes its start-up in Orv::CallTrace ("ActivityUserDataModel.InitModel"); it grows with its feature.
class ActivityUserDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
