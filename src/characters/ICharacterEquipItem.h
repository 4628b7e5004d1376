#pragma once
// A row of the equipment table "CharacterEquipList": a hand-held effect a figure can play (a model, a
// fading model or particles) with its clip.
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

enum class CharacterEquipTyoe : int32_t { MODEL_NOMAL = 1, MODEL_FADE = 2, PARTICLE = 3 };

class ICharacterEquipItem : public IStoryBaseData {
 public:
  std::string equipPath;
  std::string aniName;
  CharacterEquipTyoe equipType = CharacterEquipTyoe::MODEL_NOMAL;

  YELVO_FIELDS(ICharacterEquipItem, IStoryBaseData, equipPath, aniName, equipType)
};
