#pragma once
#include "core/BaseModel.h"

// The model of the challenge mode's progress. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("ChallengeLevelModel.InitModel"); it grows with its feature.
class ChallengeLevelModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
