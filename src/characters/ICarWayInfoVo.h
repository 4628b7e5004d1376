#pragma once
// A row of the car-way table, which no asset fills. For now it holds the fields the core services
// read; its feature adds the rest.
#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ICarWayInfoVo : public IStoryBaseData {
 public:
  YELVO_NO_FIELDS(ICarWayInfoVo, IStoryBaseData)
};
