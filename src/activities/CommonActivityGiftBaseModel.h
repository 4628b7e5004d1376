#pragma once
// The base of the gift-pack activities. They start through the activity base with their own type ids;
// whether an offer runs is a settable answer until the offers come.
#include "activities/ActivityBaseDataModel.h"

class CommonActivityGiftBaseModel : public ActivityBaseDataModel {
 public:
  // Whether the offer runs, for the status asked (settable until the offers come).
  bool giftSysOpen = false;
  bool JudgeCommonGiftSysOpen(int status) const { return (void)status, giftSysOpen; }
};
