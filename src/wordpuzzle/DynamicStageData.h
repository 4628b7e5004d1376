#pragma once
// The dynamic difficulty settings (constant "DynamicDiffultLevel"): the level range in which the main
// line may switch file sets, the default stage file name, the jump counts and the parallel lists of
// stage and gameplay file names. One instance lives in GameConst.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

class DynamicStageData {
 public:
  int32_t Open_Level = 0;
  int32_t Close_Level = 0;
  std::string Default_Stage;  // empty until the settings are read
  std::vector<int32_t> StageJumpRangeList;
  std::vector<std::string> StageNameList;
  std::vector<std::string> GamePlayNameList;

  YELVO_RECORD(DynamicStageData, Open_Level, Close_Level, Default_Stage, StageJumpRangeList, StageNameList,
               GamePlayNameList)
};
