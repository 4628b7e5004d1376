#pragma once
// A row of "RandomStory": the character AI file the task line plays as a random scene.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IRandomStoryItemVo : public IStoryBaseData {
 public:
  std::string RandomStory;
  int32_t ID = 0;

  YELVO_FIELDS(IRandomStoryItemVo, IStoryBaseData, RandomStory, ID)
};
