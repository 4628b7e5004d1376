#pragma once
#include <cstdint>

#include "core/BaseModel.h"
#include "core/CallTrace.h"

// The model of the local notification settings. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("PushNoticeModel.InitModel"); it grows with its feature.
class PushNoticeModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // Answers for the home pop-up queue (settable until the notices come).
  bool pushNoticeVisible = false;
  bool adPrivacyVisible = false;
  int32_t adPrivacyRewardNum = 0;  // the "jurisdictionReward" count; 0 means none
  bool CheckPushNoticeVisible() const { return pushNoticeVisible; }
  bool CheckADPrivacyVisible(int32_t levelMark);
  bool HasADPrivacyReward() const { return adPrivacyRewardNum > 0; }
  void SetPopShowNum(int32_t n);
  // Levels passed since the last pass-notice pop-up; noted in Orv::CallTrace
  // ("PushNoticeModel.SetPopPassStageNum(<reset>,<num>)") until the notices come.
  void SetPopPassStageNum(bool reset, int32_t n);
};
