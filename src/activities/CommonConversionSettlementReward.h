#pragma once
// One entry of a conversion event's "ClearanceReward": the event currency a finished level adds, for
// the levels from limitLower on (limitUpper -1) or from limitLower to limitUpper inclusive. An entry
// without a range keeps both at -1 and never matches.
#include <cstdint>

struct CommonConversionSettlementReward {
  int32_t limitLower = -1;
  int32_t limitUpper = -1;
  int32_t rewardNum = 0;
};
