#pragma once
// A row of the character action table "CharacterActionList". For now it holds the fields the core
// services read; its feature adds the rest.
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ICharacterActionItem : public IStoryBaseData {
 public:
  std::string chaName;

  YELVO_FIELDS(ICharacterActionItem, IStoryBaseData, chaName)
};
