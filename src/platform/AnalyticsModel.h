#pragma once
#include "core/BaseModel.h"

// The model of the analytics and attribution state. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("AnalyticsModel.InitModel"); it grows with its feature.
class AnalyticsModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
