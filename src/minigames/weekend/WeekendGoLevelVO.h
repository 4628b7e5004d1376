#pragma once
// The saved record of the weekend event ("USER_WeekendGoLevel"): the section times, the warm-up reward,
// the goals of sections 2 and 3, the levels won in each, the goals claimed, the counts the views showed
// last and the four shown/handed-out flags. A new record is all zero, false and empty.
#include <cstdint>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "minigames/weekend/ASectionData.h"
#include "player/ItemVO.h"

class WeekendGoLevelVO : public Orv::BaseVO {
 public:
  int64_t activityTime_start_S1 = 0;
  int64_t activityTime_start_S2 = 0;
  int64_t activityTime_start_S3 = 0;
  int64_t activityTime_end = 0;
  std::vector<ItemVO> preHotRewardList;
  std::vector<ASectionData> FristSectionConfigList;
  std::vector<ASectionData> SecondSectionConfigList;
  int32_t FristSectionPassStage = 0;
  int32_t SecondSectionPassStage = 0;
  std::vector<int32_t> FristSectionClaimList;
  std::vector<int32_t> SecondSectionClaimList;
  int32_t FristSectionSeeStage = 0;
  int32_t SecondSectionSeeStage = 0;
  bool AutoPopSection_1 = false;
  bool AutoPopSection_2 = false;
  bool AutoPopSection_3 = false;
  bool AutoPopSection_1_Claim = false;

  YELVO_FIELDS(WeekendGoLevelVO, Orv::BaseVO, activityTime_start_S1, activityTime_start_S2, activityTime_start_S3,
               activityTime_end, preHotRewardList, FristSectionConfigList, SecondSectionConfigList,
               FristSectionPassStage, SecondSectionPassStage, FristSectionClaimList, SecondSectionClaimList,
               FristSectionSeeStage, SecondSectionSeeStage, AutoPopSection_1, AutoPopSection_2, AutoPopSection_3,
               AutoPopSection_1_Claim)
};
