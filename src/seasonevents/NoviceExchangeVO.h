#pragma once
// The player's run of the exchange event, saved whole under "USER_NOVICE_EXCHANGE_KEY". State 0 not
// started, 1 running, 2 showing, 3 ended; openTime in Unix seconds of the game clock; skins whose
// position is not above exchangeIndex can be traded; progressGiftIndex is the last box claimed.
#include <cstdint>

#include "core/BaseVO.h"

class NoviceExchangeVO : public Orv::BaseVO {
 public:
  int32_t exchangeCongifId = 1;
  int32_t activityState = 0;
  int64_t openTime = -1;
  int32_t exchangeIndex = -1;
  int32_t progressGiftIndex = -1;
  int32_t exchangeGoldFinish = 0;

  YELVO_FIELDS(NoviceExchangeVO, Orv::BaseVO, exchangeCongifId, activityState, openTime, exchangeIndex,
               progressGiftIndex, exchangeGoldFinish)
};
