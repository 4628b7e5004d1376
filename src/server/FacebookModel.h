#pragma once
#include "core/BaseModel.h"

// The model of the account-binding state. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("FacebookModel.InitModel"); it grows with its feature.
class FacebookModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
