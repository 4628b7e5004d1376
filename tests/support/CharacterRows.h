#pragma once
// The character table holding only rows of these ids (in this order), and the saved character state
// started over them, so that each row has its record.
#include <initializer_list>

#include "characters/CharacterModel.h"
#include "characters/ICharacterItem.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"

namespace yelvo::test {

inline CharacterModel& StartCharacterRows(std::initializer_list<int> ids) {
  auto& rows = StoryDataManager::Instance().characterMap;
  rows.list.clear();
  for (int id : ids) {
    ICharacterItem row;
    row.id = id;
    rows.list.push_back(row);
  }
  rows.InitMap();
  CharacterModel& model = *ObjectManager::Instance().characterModel;
  model.InitModel();
  return model;
}

}  // namespace yelvo::test
