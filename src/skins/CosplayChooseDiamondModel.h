#pragma once
#include "core/BaseModel.h"

// The model of the diamond payments of the skin chooser. For now it holds nothing yet and notes its start-up
// in Orv::CallTrace ("CosplayChooseDiamondModel.InitModel"); it grows with its feature.
class CosplayChooseDiamondModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
