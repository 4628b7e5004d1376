#pragma once
// The base of the gift-pack activities, whose start-up they share. For now it notes each start-up in
// Orv::CallTrace under the started model's own class name ("CommonGoldGiftModel.InitModel").
#include "activities/ActivityBaseDataModel.h"

class CommonActivityGiftBaseModel : public ActivityBaseDataModel {
 public:
  void InitModel() override;
 public:
  // Whether the offer runs, for the status asked (settable until the offers come).
  bool giftSysOpen = false;
  bool JudgeCommonGiftSysOpen(int status) const { return (void)status, giftSysOpen; }
};
