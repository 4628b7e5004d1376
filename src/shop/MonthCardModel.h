#pragma once
#include "core/BaseModel.h"

// The model of the month card. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("MonthCardModel.InitModel"); it grows with its feature.
class MonthCardModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
