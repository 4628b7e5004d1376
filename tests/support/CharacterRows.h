#pragma once
// The character table holding only rows of these ids (in this order), and the saved character state
// started over them, so that each row has its record.
#include <initializer_list>

#include "boot/res/ResMgr.h"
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

// Figure rows without a model of their own are built as the pack's Tilly (model and clips), so that the
// characters a test makes walk, turn and play like the cast; the asset tables are read for it.
inline void GiveRowsTheTestFigure() {
  ResMgr::Instance().Init();
  auto& rows = StoryDataManager::Instance().characterMap;
  for (ICharacterItem& row : rows.list) {
    if (row.chaType == CharacterType::Prop || !row.resName.empty()) continue;
    row.resName = "cm_tilly";
    row.waitAniName = "cm_tilly_wait";
    row.walkAniName = "cm_tilly_walk";
    row.walkSpeedMulti = 33;
  }
}

// A figure's place on the map: its local position without the depth the tilt gives it.
inline engine::Vector2 MapPoint(engine::Vector3 p) { return {p.x, p.y}; }

}  // namespace yelvo::test
