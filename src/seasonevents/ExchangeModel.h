#pragma once
#include "core/BaseModel.h"

// The model of the exchange event. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("ExchangeModel.InitModel"); it grows with its feature.
class ExchangeModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
