#pragma once
#include "core/BaseModel.h"

// The model of the inventory. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("ItemDataModel.InitModel"); it grows with its feature.
class ItemDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
