#pragma once
#include "shop/VerifiedOrderLog.h"
#include <algorithm>
#include <optional>
#include <string>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"
#include "player/ItemVO.h"

// The model of the pizza-delivery event. It starts through the shared start-up of its base. For now it
// holds only the double offer's multiple the results screen reads (2 while the offer runs, else 1);
// the rest grows with its feature.
class TakeawayModel : public ActivityBaseDataModel {
 public:
  // The delivery builds its period itself from its records.
  void InitData() override {
    activityTypeId = ActivityTypeText(ActivityTypeID::Takeaway);
    isUpdateDataSelf = true;
  }
  int GetDoubleItemMultiple() const { return doubleItemMultiple; }
  int doubleItemMultiple = 1;
  // The item a won level adds to the results (none until the event exists).
  std::optional<ItemVO> GetSettlementNeedAddItemData(int) const { return std::nullopt; }
  // Answer for the home pop-up queue and icons (settable until the event comes).
  bool checkOpen = false;
  bool CheckOpen() const { return checkOpen; }
  // The results screen's automatic pop-up; false (nothing due, nothing counted) until the event comes.
  bool CheckSettlementAutoPop() { return false; }
  // The event's own pizzas and its delivery progress; saved on change.
  int32_t ownItemNum = 0, progressNum = 0;
  int32_t GetOwnItemNum() const { return ownItemNum; }
  void AddOwnItemNum(int32_t delta) {
    ownItemNum = std::max(0, ownItemNum + delta);
    SaveItem("TakeawayOwnItemNum", std::to_string(ownItemNum));
  }
  int32_t GetProgressNum() const { return progressNum; }
  void SetProgressNum(int32_t value) {
    progressNum = value;
    SaveItem("TakeawayProgressNum", std::to_string(value));
  }
 public:
  // The shop's hook for a verified order of a product; acts only on its own product once the feature
  // comes, until then recorded (see VerifiedOrderLog).
  void VerifyOrderCallback(const ShopVO& product) { verifiedOrders.Note("TakeawayModel", product); }
  VerifiedOrderLog verifiedOrders;
};
