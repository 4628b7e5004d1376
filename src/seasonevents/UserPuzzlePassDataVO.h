#pragma once
// The player's record of the current (or last) season of the pass, saved whole as JSON under
// "PUZZLE_PASS_Activity_Data_Key". A fresh record has pass id -1; a finished season keeps its id,
// level, claims and permit flag (with both times zeroed) until the next season replaces it.
#include <cstdint>
#include <vector>

#include "core/BaseVO.h"
#include "player/ItemVO.h"

class UserPuzzlePassDataVO : public Orv::BaseVO {
 public:
  int32_t userPuzzlePassLevel = 0;
  ItemVO puzzlePassCollectItem;  // the season's collect item and the count a won level gives
  int32_t puzzlePassID = -1;
  std::vector<int32_t> freeRewardClaimStatusList;    // by level - 1: 0 open, 1 claimed
  std::vector<int32_t> goldenRewardClaimStatusList;
  int64_t startTime = 0;  // Unix seconds
  int64_t endTime = 0;
  int32_t lastTimeCollectItemNum = 0;
  bool isHadJudgePuzlePassView = false;
  int32_t getPermit = 0;

  YELVO_FIELDS(UserPuzzlePassDataVO, Orv::BaseVO, userPuzzlePassLevel, puzzlePassCollectItem, puzzlePassID,
               freeRewardClaimStatusList, goldenRewardClaimStatusList, startTime, endTime, lastTimeCollectItemNum,
               isHadJudgePuzlePassView, getPermit)
};
