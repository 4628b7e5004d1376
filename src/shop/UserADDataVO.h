#pragma once
// The saved advert record ("USER_AD_DATA"): the level screen's daily coin-video allowance, the last
// interstitial and today's interstitial count, the ad-free end time, the booster offered for a video,
// and the day marks and end time of the two remove-ads offers.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "shop/ADItemStatus.h"

class UserADDataVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  // Counts as ads removed outside release builds only.
  bool isDebugADRemoved = false;
  // Unix seconds; -1 ad-free for ever, 0 ad removal never obtained.
  int64_t adRemovedTimestamp = 0;
  std::string dateString;  // "yyyyMMdd" of the last allowance reset
  int32_t dateVideoCount = 0;
  int64_t interstitialTimestamp = 0;
  ADItemStatus currADItemStatus = ADItemStatus::None;
  // [local day id yyyyMMdd, interstitials shown that day]; the default day lies in the past.
  std::vector<int32_t> todayInterstitialCount = {19851012, 0};
  std::string noAdsPopDayID;
  std::string limitedNoAdsGiftPopDayID;
  // Unix seconds; 0 or below: the limited gift was never opened.
  int64_t noAdsLimitedGiftCloseTime = -1;

  YELVO_FIELDS(UserADDataVO, Orv::BaseVO, id, isDebugADRemoved, adRemovedTimestamp, dateString, dateVideoCount,
               interstitialTimestamp, currADItemStatus, todayInterstitialCount, noAdsPopDayID, limitedNoAdsGiftPopDayID,
               noAdsLimitedGiftCloseTime)
};
