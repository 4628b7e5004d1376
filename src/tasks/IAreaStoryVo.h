#pragma once
// A row of the area table "Area". For now it holds the fields the core services read; its feature adds
// the rest.
#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IAreaStoryVo : public IStoryBaseData {
 public:
  YELVO_NO_FIELDS(IAreaStoryVo, IStoryBaseData)
};
