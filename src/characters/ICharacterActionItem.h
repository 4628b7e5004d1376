#pragma once
// A row of the character action table "CharacterActionList": one named clip of a character. A row whose
// id is above 1000000 is a shared action, its clip found on the playing character as resName + "_" + aniName.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ICharacterActionItem : public IStoryBaseData {
 public:
  std::string chaName;
  std::string actionName;
  std::string aniName;
  int32_t equipId = -1;

  YELVO_FIELDS(ICharacterActionItem, IStoryBaseData, chaName, actionName, aniName, equipId)
};
