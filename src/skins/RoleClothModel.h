#pragma once
#include "core/BaseModel.h"

// The model of the worn and unlocked clothes of characters. For now it holds nothing yet and notes its
// start-up in Orv::CallTrace ("RoleClothModel.InitModel"); it grows with its feature.
class RoleClothModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
