#pragma once
// A row of the NPC action table "NpcActionList": the clip an NPC plays for an action type and up to two
// props (the second held by the first) with their clips.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class INpcActionItem : public IStoryBaseData {
 public:
  int32_t NpcID = 0;
  int32_t ActionID = 0;
  std::string ActionRes;
  int32_t ItemID1 = 0;
  std::string Item1Action;
  int32_t ItemID2 = 0;
  std::string Item2Action;

  YELVO_FIELDS(INpcActionItem, IStoryBaseData, NpcID, ActionID, ActionRes, ItemID1, Item1Action, ItemID2, Item2Action)
};
