#pragma once
#include "core/BaseModel.h"

// The model of the stored signs of the home pop-up queue. For now it holds nothing yet and notes its
// start-up in Orv::CallTrace ("MainPopModel.InitModel"); it grows with its feature.
class MainPopModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
