#pragma once
#include <cstdint>

#include "activities/ActivityDataVO.h"
#include "core/BaseModel.h"

// The diamond gift offer of the skin chooser: whether an offer may open, its timed period and the
// openings per day. For now it holds its answers as fields (status NONE, no offer may open), which tests
// set to script an offer; opening a period is noted in Orv::CallTrace
// ("CosplayChooseDiamondModel.OpenNewDiamondActivity") and starts the period from the fields.
class CosplayChooseDiamondModel : public Orv::BaseModel {
 public:
  static constexpr const char* cacheDataKey = "CosplayChooseDiamondModelKey";

  ActivityStatus status = ActivityStatus::NONE;
  bool giftMayOpen = false;
  int64_t periodSeconds = 0;  // of an offer opened here
  int64_t countDownSeconds = 0;
  int32_t adRewardIsShow = 1;  // 1: the chooser's advert reward box stays while the offer shows

  void InitModel() override;
  virtual ActivityStatus GetStatus() const { return status; }
  bool CosplayDiamondGiftIsOpen() const { return giftMayOpen; }
  void OpenNewDiamondActivity();
  // Seconds left of a running offer; 0 when none runs.
  int64_t GetCountDownTime(ActivityStatus s = ActivityStatus::DEFAULE_PARAM) const;
};
