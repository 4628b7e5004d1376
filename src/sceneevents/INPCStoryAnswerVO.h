#pragma once
// A row of the NPC quiz table "QuestionBank". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class INPCStoryAnswerVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(INPCStoryAnswerVO, id)
};
