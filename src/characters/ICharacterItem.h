#pragma once
// A row of the character table "CharacterList": chaName is the name the story files use (the island
// heroine is 89). A row with default clothes (clothData) is built as a dressed avatar, otherwise from the
// model asset resName, which also prefixes the clips of shared actions.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/CharacterType.h"
#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

enum class EClothType : int32_t;

class ICharacterItem : public IStoryBaseData {
 public:
  std::string chaName;
  std::string gameName;     // the story text key of the name the dialog's name plate shows
  std::string resName;      // the model asset's name
  std::string potraitName;  // the dialog portrait's picture before the first expression
  std::string waitAniName;
  std::string walkAniName;
  float walkSpeedMulti = 0;  // the walk clip plays at the walk speed times this
  // Pairs "type|cloth id" separated by ";" ("1|5;2|7").
  std::string clothData;
  CharacterType chaType = CharacterType::Figure;
  // Actions one of which the character plays when the player picks a skin for a town slot.
  std::vector<int32_t> encourageAction{0, 0, 0};

  YELVO_FIELDS(ICharacterItem, IStoryBaseData, chaName, gameName, resName, potraitName, waitAniName, walkAniName,
               walkSpeedMulti, clothData, chaType, encourageAction)

  // The default clothes by cloth type, built anew on each call. A piece that is not a pair or names no
  // cloth type is skipped; a pair with a part that is no integer, or whose type is listed already (the
  // first stays), is skipped with an error naming the row and the text. Never throws.
  std::map<EClothType, int32_t> GetClothData() const;
};
