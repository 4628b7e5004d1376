#pragma once
#include "activities/ActivityTypeID.h"
#include "activities/CommonActivityGiftBaseModel.h"

// The model of the booster gift pack. For now it holds only its activity type; its offer rules grow with its feature. It
// starts through the shared start-up of its base.
class CommonPropGiftModel : public CommonActivityGiftBaseModel {
 public:
  void InitData() override { activityTypeId = ActivityTypeText(ActivityTypeID::COMMON_PROP_GIFT); }
};
