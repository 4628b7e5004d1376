#pragma once
// A row of the NPC action table "NpcActionList". For now it holds the fields the core services read;
// its feature adds the rest.
#include <cstdint>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class INpcActionItem : public IStoryBaseData {
 public:
  int32_t NpcID = 0;
  int32_t ActionID = 0;

  YELVO_FIELDS(INpcActionItem, IStoryBaseData, NpcID, ActionID)
};
