#pragma once
// A row of the equipment table "CharacterEquipList". For now it holds the fields the core services
// read; its feature adds the rest.
#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class ICharacterEquipItem : public IStoryBaseData {
 public:
  YELVO_NO_FIELDS(ICharacterEquipItem, IStoryBaseData)
};
