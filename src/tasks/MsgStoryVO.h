#pragma once
// A row of the chat-message story table "MsgStory". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class MsgStoryVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(MsgStoryVO, id)
};
