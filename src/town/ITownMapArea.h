#pragma once
// A row of the map-area table "TownMap": id is the map (town) the area belongs to; isUnLock starts as
// defalutUnLock and turns true when the area opens. For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ITownMapArea : public IStoryBaseData {
 public:
  int32_t areaID = 0;
  int32_t aiAreaID = 0;
  bool defalutUnLock = false;
  bool isUnLock = false;

  YELVO_FIELDS(ITownMapArea, IStoryBaseData, areaID, aiAreaID, defalutUnLock, isUnLock)
};
