#pragma once
// A row of the per-town path point tables "TownMapPoint" + town id. For now it holds the fields the
// core services read; its feature adds the rest.
#include <cstdint>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ITownMapPathPoint : public IStoryBaseData {
 public:
  int32_t SlotId = 0;

  YELVO_FIELDS(ITownMapPathPoint, IStoryBaseData, SlotId)
};
