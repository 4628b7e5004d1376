#pragma once
// A row of "StoryList": a story file and the slot actions the town applies for it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

class IStoryItem {
 public:
  int32_t id = 0;
  std::string filePath;
  std::vector<int32_t> SlotActionId;

  YELVO_RECORD(IStoryItem, id, filePath, SlotActionId)
};
