#pragma once
// A row of the NPC behaviour texts "AI_Language_" + language. For now it holds the fields the core
// services read; its feature adds the rest.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class INpcAiLangVO {
 public:
  int32_t id = 0;
  int32_t type = 0;
  std::string value;

  YELVO_RECORD(INpcAiLangVO, id, type, value)
};
