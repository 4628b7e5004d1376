#pragma once
// A row of the per-town skin tables "Cosplay" + town id: id is the skin id, unique within its slot.
// For now it holds the fields the core services read; its feature adds the rest.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ITownCosplayItem : public IStoryBaseData {
 public:
  int32_t slotID = 0;
  std::string fileName;
  int32_t prosperityReward = 0;

  YELVO_FIELDS(ITownCosplayItem, IStoryBaseData, slotID, fileName, prosperityReward)
};
