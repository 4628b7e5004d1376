#pragma once
// The base model of every time-limited activity (held period, status, count-down, closing, saves per
// activity). For now it only notes each start-up in Orv::CallTrace under the started model's own class
// name ("WheelModel.InitModel"); it grows with the activity framework.
#include "core/BaseModel.h"

class ActivityBaseDataModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
