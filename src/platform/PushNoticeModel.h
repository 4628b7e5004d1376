#pragma once
#include "core/BaseModel.h"

// The model of the local notification settings. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("PushNoticeModel.InitModel"); it grows with its feature.
class PushNoticeModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
