#pragma once
// One grade of month card: its last daily claim and the end of its validity, both in server seconds,
// and the counts sent with its analytics. Stored locally as this record's JSON and on the server as
// "lastClaimRewardTime;finishTime".
#include <cstdint>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"

class MonthCardItemData : public Orv::BaseVO {
 public:
  int32_t monthCardGrade = -1;
  int64_t lastClaimRewardTime = 0;
  int64_t finishTime = 0;
  int32_t remainingTime = 0;
  int32_t totalBuyCount = 0;
  int32_t totalCliamCount = 0;

  YELVO_FIELDS(MonthCardItemData, Orv::BaseVO, monthCardGrade, lastClaimRewardTime, finishTime, remainingTime, totalBuyCount,
               totalCliamCount)
};
