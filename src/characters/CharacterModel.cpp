/*
 * Loads, hands out and writes back the saved character records, held in _chaVOdic by id. InitModel
 * has to run before the rest, since lookups and saves skip ids that have no record.
 */
#include "characters/CharacterModel.h"

#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/StoryDataManager.h"

void CharacterModel::InitModel() {
  Orv::CallTrace::Record("CharacterModel.InitModel");  // the registry's start order
  for (const ICharacterItem& row : StoryDataManager::GetInstance().GetCharacterList()) {
    const std::optional<std::string> saved = GetItem(Key(row.id));
    CharacterVO vo;
    // A damaged text logs its error and leaves the defaults.
    if (saved && !saved->empty()) vo.FromJsonOverwrite(*saved);
    _chaVOdic.insert_or_assign(row.id, std::move(vo));
  }
  SaveAll();
}

// Points at the stored record itself: a change made through it stays in memory until a save, and
// doesn't list the id as dirty.
CharacterVO* CharacterModel::GetChaVOById(int32_t chaId) { return _chaVOdic.get(HeroineId(chaId)); }

void CharacterModel::SaveDirty() {
  // These ids were redirected when they were listed, so they are used as they are.
  for (int32_t id : _dirtyKeyList)
    if (const CharacterVO* vo = _chaVOdic.get(id)) SaveItem(Key(id), vo->ToJson());
  _dirtyKeyList.clear();
}

void CharacterModel::SaveCharacter(int32_t chaId) {
  // SaveCharacter(2) writes record 89 under "character_key_89". The dirty list is left alone, so a
  // listed id is written again by the next SaveDirty.
  chaId = HeroineId(chaId);
  if (const CharacterVO* vo = _chaVOdic.get(chaId)) SaveItem(Key(chaId), vo->ToJson());
}

void CharacterModel::SaveAll() {
  for (const ICharacterItem& row : StoryDataManager::GetInstance().GetCharacterList())
    if (const CharacterVO* vo = _chaVOdic.get(row.id)) SaveItem(Key(row.id), vo->ToJson());
}

void CharacterModel::ClearAll() {
  for (const ICharacterItem& row : StoryDataManager::GetInstance().GetCharacterList())
    _chaVOdic.insert_or_assign(row.id, CharacterVO{});
  SaveAll();
}

std::vector<std::string> CharacterModel::GetPreloadResList() {
  std::vector<std::string> names;
  StoryDataManager& tables = StoryDataManager::GetInstance();
  for (const auto& [id, vo] : _chaVOdic) {
    if (!vo.isShowing) continue;
    if (const ICharacterItem* row = tables.GetCharacterById(id)) names.push_back(row->resName);
  }
  return names;
}
