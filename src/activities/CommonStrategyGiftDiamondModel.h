#pragma once
#include "activities/ActivityTypeID.h"
#include "activities/CommonActivityGiftBaseModel.h"

// The model of the diamond strategy gift pack. For now it holds nothing of its own; it grows with its
// feature. It starts through the shared start-up of its base.
class CommonStrategyGiftDiamondModel : public CommonActivityGiftBaseModel {
 public:
  void InitData() override { activityTypeId = ActivityTypeText(ActivityTypeID::CommonStrategyGiftDiamond); }
};
