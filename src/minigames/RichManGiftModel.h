#pragma once
#include "shop/VerifiedOrderLog.h"
#include "core/CallTrace.h"
#include "core/BaseModel.h"

#include <cstdint>
#include <string>

// The model of the dice board's gift offers. For now it holds nothing yet and notes its start-up in
// Orv::CallTrace ("RichManGiftModel.InitModel"); it grows with its feature.
class RichManGiftModel : public Orv::BaseModel {
 public:
  void InitModel() override;
 public:
  // The gold road progress from the server prefs; noted in Orv::CallTrace until the feature comes.
  void SyncServerGoldRoad() { Orv::CallTrace::Record("RichManGiftModel.SyncServerGoldRoad"); }
 public:
  // The gift record: the running gift period, the period whose gold road is bought, the double-dice
  // configuration. Saved on change.
  struct RichManGiftVO {
    int64_t giftPeriod = 0;
    int64_t goldRoadPeriod = 0;
    std::string doubleDiceConfig;
  };
  RichManGiftVO giftVO;
  void SaveGiftVO();
  // A new gift period with its double-dice configuration ("1,30").
  void OpenNewPeriedRichGift(const std::string& doubleDiceConfig, int64_t periodId);
  // The gold road bought for the running period; raises RICHMAN_GIFT_GOLDROAD_UPDATE.
  void BuyGoldRoad();
 public:
  // The shop's hook for a verified order of a product; acts only on its own product once the feature
  // comes, until then recorded (see VerifiedOrderLog).
  void VerifyOrderCallback(const ShopVO& product) { verifiedOrders.Note("RichManGiftModel", product); }
  VerifiedOrderLog verifiedOrders;
};
