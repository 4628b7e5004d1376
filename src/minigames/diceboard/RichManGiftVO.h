#pragma once
// The dice board's boosts for one period, saved whole as JSON under "USER_RichManGift": the period they
// belong to, the double-dice rule "videos per day,minutes per video", the day's video count
// [yyyyMMdd, count], the end of the double-dice time (game-clock seconds, -1 never bought) and the
// period whose gold road was bought.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"

class RichManGiftVO : public Orv::BaseVO {
 public:
  std::string richmanGiftPeriodID;
  std::string DoubleDiceConfig = "1,30";
  std::vector<int32_t> todayWatchVideoNum = {0, 0};
  int64_t doubleDiceEndtime = -1;
  std::string goldRoadPeriodID;

  YELVO_FIELDS(RichManGiftVO, Orv::BaseVO, richmanGiftPeriodID, DoubleDiceConfig, todayWatchVideoNum,
               doubleDiceEndtime, goldRoadPeriodID)
};
