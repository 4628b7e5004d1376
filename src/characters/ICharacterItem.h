#pragma once
// A row of the character table "CharacterList": chaName is the name the story files use (the island
// heroine is 89). For now it holds the fields the core services and the story dialog read; its feature adds the rest.
#include <string>

#include "characters/CharacterType.h"
#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ICharacterItem : public IStoryBaseData {
 public:
  std::string chaName;
  std::string gameName;  // the story text key of the name the dialog's name plate shows
  std::string potraitName;  // the dialog portrait's picture before the first expression
  std::string resName;      // the model asset's name
  std::string waitAniName;
  std::string walkAniName;
  float walkSpeedMulti = 0;  // the walk clip plays at the walk speed times this
  CharacterType chaType = CharacterType::Figure;

  YELVO_FIELDS(ICharacterItem, IStoryBaseData, chaName, gameName, potraitName, resName, waitAniName, walkAniName,
               walkSpeedMulti, chaType)
};
