#pragma once
// A row of the area story table "AreaStory", keyed by AreaStoryID: one replayable story of an area page
// (a task row's AreaStoryID names it).
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IAreaStoryItemVo : public IStoryBaseData {
 public:
  int32_t AreaStoryID = 0;
  int32_t AreaID = 0;
  std::string Desc;
  int32_t StoryID = 0;  // also the story's key in AreaStoryModel
  std::string Picture;  // the poster

  YELVO_FIELDS(IAreaStoryItemVo, IStoryBaseData, AreaStoryID, AreaID, Desc, StoryID, Picture)
};
