#pragma once
// A row of the area gift table "TaskGiftList", keyed by RewardId: the gift paid when every task of the
// area TheXDay is complete, up to four awards.
#include <cstdint>
#include <vector>

#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class ITaskGiftItem {
 public:
  int32_t RewardId = 0;
  int32_t TheXDay = 0;
  int32_t TheXDayFinishTaskNumber = 0;
  int32_t AwardId1 = 0;
  int32_t AwardId2 = 0;
  int32_t AwardId3 = 0;
  int32_t AwardId4 = 0;
  int32_t AwardNumber1 = 0;
  int32_t AwardNumber2 = 0;
  int32_t AwardNumber3 = 0;
  int32_t AwardNumber4 = 0;

  // One item for each pair whose id and count are both above 0, pair 1 to pair 4.
  std::vector<ItemVO> GetAwardList() const;

  YELVO_RECORD(ITaskGiftItem, RewardId, TheXDay, TheXDayFinishTaskNumber, AwardId1, AwardId2, AwardId3, AwardId4,
               AwardNumber1, AwardNumber2, AwardNumber3, AwardNumber4)
};
