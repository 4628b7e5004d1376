#pragma once
// A row of the character action table "CharacterActionList". For now it holds the fields the core
// services read; its feature adds the rest.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ICharacterActionItem : public IStoryBaseData {
 public:
  std::string chaName;
  std::string actionName;
  std::string aniName;  // the clip; an id above 1000000 names it after the playing character's resName
  int32_t equipId = -1;

  YELVO_FIELDS(ICharacterActionItem, IStoryBaseData, chaName, actionName, aniName, equipId)
};
