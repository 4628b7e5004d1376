#pragma once
// A row of the NPC story table "NpcStory". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class INPCStoryDialogueVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(INPCStoryDialogueVO, id)
};
