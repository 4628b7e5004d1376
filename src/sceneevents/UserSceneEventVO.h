#pragma once
// The saved record of the held (or last) scene event, under "USER_SCENE_EVENT_KEY": which area and row,
// when it started and for how long, the seconds credited to it, its prosperity buff and reward text, the
// free-start flag, the advert starts of one day and the parsed rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class UserSceneEventVO : public Orv::BaseVO {
 public:
  int32_t eventLevel = 1;  // 1-based place of the started entry in the area's list
  int64_t finishEventTimeStamp = 0;
  int32_t CurSceneEventRestID = -1;  // -1: none held
  int32_t SceneEventID = 1;
  int64_t EventTime_Start = 0;
  int32_t EventTime_Duration = 0;
  int32_t BuffTime = 0;              // staff bonus at the start plus every finished sub-event's time
  int32_t BuffProsperityReward = 0;  // percent
  std::string SceneEventBaseReward;
  bool FreeSceneEvent = true;
  std::vector<int32_t> todayVideoOpenEventNum;  // [day id yyyyMMdd, count]
  std::vector<ItemVO> RewardList;

  // RewardList, parsed from SceneEventBaseReward on first use.
  std::vector<ItemVO>& GetRewardList();

  YELVO_FIELDS(UserSceneEventVO, Orv::BaseVO, eventLevel, finishEventTimeStamp, CurSceneEventRestID, SceneEventID,
               EventTime_Start, EventTime_Duration, BuffTime, BuffProsperityReward, SceneEventBaseReward, FreeSceneEvent,
               todayVideoOpenEventNum, RewardList)
};
