#pragma once
#include "core/BaseModel.h"

// The model of the advert counters and the booster offered for an advert. For now it holds nothing yet and
// notes its start-up in Orv::CallTrace ("UserADDataModel.InitModel"); it grows with its feature.
class UserADDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
