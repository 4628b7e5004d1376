#pragma once
// A row of "StorySlotAction": a slot command (SlotAtionCmd) a story applies to a building slot.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IStorySlotActionVO {
 public:
  int32_t id = 0;
  std::string StoryName;
  int32_t SlotID = 0;
  int32_t SlotActionType = 0;
  std::string Parms;

  YELVO_RECORD(IStorySlotActionVO, id, StoryName, SlotID, SlotActionType, Parms)
};
