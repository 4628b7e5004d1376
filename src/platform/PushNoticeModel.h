#pragma once
#include <string>

#include "core/BaseModel.h"
#include "core/CallTrace.h"

// The model of the local notification settings. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("PushNoticeModel.InitModel"); it grows with its feature.
class PushNoticeModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // Levels passed since the last pass-notice pop-up; noted in Orv::CallTrace
  // ("PushNoticeModel.SetPopPassStageNum(<reset>,<num>)") until the notices come.
  void SetPopPassStageNum(bool isReset, int num) {
    Orv::CallTrace::Record(std::string("PushNoticeModel.SetPopPassStageNum(") + (isReset ? "True" : "False") + "," +
                           std::to_string(num) + ")");
  }
};
