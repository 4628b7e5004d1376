#pragma once
#include "core/BaseModel.h"

// The model of the owned and chosen skins of the building slots. For now it holds nothing yet and notes its
// start-up in Orv::CallTrace ("CosplayDataModel.InitModel"); it grows with its feature.
class CosplayDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
