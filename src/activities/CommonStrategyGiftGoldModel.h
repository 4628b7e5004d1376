#pragma once
#include "activities/ActivityTypeID.h"
#include "activities/CommonActivityGiftBaseModel.h"
#include "shop/ProductType.h"

// The coin strategy gift: an offer made on the device when the gift groups find the player short of
// coins; it sells the first shop product of its type for the product's own time.
class CommonStrategyGiftGoldModel : public CommonActivityGiftBaseModel {
 public:
  void InitData() override {
    activityTypeId = ActivityTypeText(ActivityTypeID::PREFERENTIAL_GIFT_GOLD);
    produceTypeValue = static_cast<int32_t>(ProductType::PREFERENTIAL_GIFT_GOLD);
    isLocalData = true;
  }
};
