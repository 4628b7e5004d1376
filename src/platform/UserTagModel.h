#pragma once
#include "core/BaseModel.h"

// The model of the player's segmentation tags. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("UserTagModel.InitModel"); it grows with its feature.
class UserTagModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
