#pragma once
#include "activities/ActivityTypeID.h"
#include "activities/CommonActivityGiftBaseModel.h"
#include "shop/ProductType.h"

// The gem strategy gift: an offer made on the device when the gift groups find the player short of
// gems; it sells the first shop product of its type for the product's own time.
class CommonStrategyGiftDiamondModel : public CommonActivityGiftBaseModel {
 public:
  void InitData() override {
    activityTypeId = ActivityTypeText(ActivityTypeID::PREFERENTIAL_GIFT_GEM);
    produceTypeValue = static_cast<int32_t>(ProductType::PREFERENTIAL_GIFT_GEM);
    isLocalData = true;
  }
};
