#pragma once
#include "core/BaseModel.h"

// The model of the area stories. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("AreaStoryModel.InitModel"); it grows with its feature.
class AreaStoryModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
