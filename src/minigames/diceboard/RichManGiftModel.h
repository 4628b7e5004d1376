#pragma once
// The two boosts of the dice board for its current period: double dice per won level for a time bought
// with rewarded videos (a limited number per local day), and the gold road, a store product (type 19)
// bought once per period that switches every cell to its gold reward. The gold road is mirrored to the
// server prefs ("ServerKey_goldRoadID") so that a reinstall or a second device gets it back after login.
// Every change is saved at once. Main thread only.
#include <array>
#include <cstdint>
#include <string>

#include "core/BaseModel.h"
#include "minigames/diceboard/RichManGiftVO.h"

class ShopVO;

class RichManGiftModel : public Orv::BaseModel {
 public:
  static inline const std::string ServerKey_goldRoadID = "ServerKey_goldRoadID";

  std::string richManGiftKey = "USER_RichManGift";
  RichManGiftVO richManGiftVO;

  // Reads the stored record (a default one when nothing is stored).
  void InitModel() override;
  void SaveUserPBData();

  // A dice board period starts: a non-empty `RichManC` replaces the double-dice rule; the period id is
  // taken. A running double-dice time carries over; an older period's gold road stops counting.
  void OpenNewPeriedRichGift(const std::string& RichManC, const std::string& giftPeriodID);
  // The period is cleared: a default record, and the server's gold road emptied and uploaded at once.
  void ClearPeriedRichGiftData();

  // [videos per day, minutes per video]: [1, 30] unless the rule has exactly two parts (a part that is
  // not a number counts 0).
  std::array<int32_t, 2> GetDoubleDiceConfig() const;
  int32_t GetTodayWatchVideoCount() const;
  void SetTodayWatchVideoCount();
  bool CanWatchDoubleDiceVideo() const { return GetTodayWatchVideoCount() < GetDoubleDiceConfig()[0]; }
  // One video's minutes added to the later of now and the stored end.
  void AddDoubleDiceEndtime();
  // The remaining double-dice seconds (0 when none), not the end time.
  int64_t GetDoubleDiceEndtime() const;
  bool HasGoldRoad() const;

  // A verified (or replayed) store order: the gold road product (type 19) is bought for this period,
  // stored locally and on the server, and RICHMAN_GIFT_GOLDROAD_UPDATE raised. Other products are
  // ignored.
  void VerifyOrderCallback(const ShopVO& shopVo);
  // After login: a gold road known only to the server (a reinstall) is taken back.
  void SyncServerGoldRoad();

  // The debug console's purchase: the gold road for the current period without the store.
  void BuyGoldRoad();

 private:
  void SetServerGoldRoad(const std::string& periodId);
};
