#pragma once
// The notification pop-up's saved counters, under "NOTICE_PUSH_KEY".
#include <cstdint>

#include "core/BaseVO.h"

class PushNoticeSaveVO : public Orv::BaseVO {
 public:
  int32_t popNum = 0;         // showings so far
  int32_t popIdx = 0;         // won levels toward the next showing
  bool isShowNotice = false;  // the pop-up is due

  YELVO_FIELDS(PushNoticeSaveVO, Orv::BaseVO, popNum, popIdx, isShowNotice)
};

// "PushNoticeConfig": seven parts separated by "|" (parsed afresh on every use).
struct PushNoticeVO {
  int32_t MaxNum = 0;
  int32_t ConditionID = 0;
  int32_t TriggerLevel = 0;
  int32_t levelPlayOverTime = 0;
  int32_t levelOpenOverTime = 0;
  int32_t offlineTimePushWord = 0;
  std::string notificationReward;
};
