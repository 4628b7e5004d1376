#pragma once
// A row of the area table "Area": one page of the story page, listing the stories of AreaID.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IAreaStoryVo : public IStoryBaseData {
 public:
  int32_t AreaID = 0;
  std::string Desc;

  YELVO_FIELDS(IAreaStoryVo, IStoryBaseData, AreaID, Desc)
};
