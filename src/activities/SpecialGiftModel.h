#pragma once
#include "core/BaseModel.h"

// The model of the ice-breaker and special gift offers. For now it holds nothing yet and notes its start-up
// in Orv::CallTrace ("SpecialGiftModel.InitModel"); it grows with its feature.
class SpecialGiftModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
