#pragma once
// A row of the NPC table "NpcList". For now it holds the fields the core services read; its feature
// adds the rest.
#include <cstdint>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class INpcItem : public IStoryBaseData {
 public:
  int32_t CharacterID = 0;
  int32_t occupationType = 0;  // a CharacterAiType number

  YELVO_FIELDS(INpcItem, IStoryBaseData, CharacterID, occupationType)
};
