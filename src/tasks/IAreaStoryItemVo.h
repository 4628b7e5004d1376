#pragma once
// A row of the area story table "AreaStory", keyed by AreaStoryID. For now it holds the fields the
// core services read; its feature adds the rest.
#include <cstdint>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IAreaStoryItemVo : public IStoryBaseData {
 public:
  int32_t AreaStoryID = 0;
  int32_t AreaID = 0;

  YELVO_FIELDS(IAreaStoryItemVo, IStoryBaseData, AreaStoryID, AreaID)
};
