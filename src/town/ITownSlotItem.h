#pragma once
// A row of the per-town slot tables "TownSlotList" + town id: id is the slot id; aiAreaID 0 or less
// for none. For now it holds the fields the core services read; its feature adds the rest.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ITownSlotItem : public IStoryBaseData {
 public:
  std::string name;
  int32_t aiAreaID = 0;

  YELVO_FIELDS(ITownSlotItem, IStoryBaseData, name, aiAreaID)
};
