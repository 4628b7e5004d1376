#pragma once
// One page of the dice board list: 30 path cells and the decorations of the map table placed on a grid
// of 4 columns and 18 rows, built only once the board allows it (RichmanViewLogic::sForceUpdate) and
// again each time the list binds the page. It hands the walked cells it holds to the board
// (RICHMAN_PALYER_WALK_ANIM) and redraws its cells with the coin burst when the gold road is bought.
#include <map>
#include <memory>
#include <string>

#include "engine/scene/RectTransform.h"
#include "minigames/diceboard/RichmanItemDataVO.h"
#include "minigames/diceboard/RichmanMapCellLogic.h"
#include "ui/BaseTableItem.h"
#include "ui/PrefabPath.h"

class RichmanItemLogic : public Orv::BaseTableItem {
  YELVO_PREFAB_PATH("Prefab/Richman/RichmanItem")

 public:
  static constexpr int kColumns = 4;
  static constexpr int kRows = 18;
  static constexpr int kPathCells = 30;

  engine::Handle<engine::GameObject> GameObjMapCell;
  engine::Handle<engine::RectTransform> NodeContent;
  std::shared_ptr<RichmanItemDataVO> mItemData;
  std::map<int32_t, engine::Handle<RichmanMapCellLogic>> mGridDic;  // board index → path cell

  void updateView(int index, const std::shared_ptr<Orv::TableCellData>& data) override;
  void ForceUpdateItem();
  void OnDestroy() override;

  // A cell's local place from its map id "row,column" for cells of w × h: four columns centred on the
  // page, 18 rows from the bottom. None for a map id that is not two numbers.
  static bool GridPlace(const std::string& mapId, float w, float h, engine::Vector2& out);
  // The board index of path cell `idx` (1-based on its page) on page `page`.
  static int32_t BoardIndex(int32_t idx, int32_t page) { return idx + page * kPathCells - 1; }

  YELVO_FIELDS(RichmanItemLogic, Orv::BaseTableItem, GameObjMapCell, NodeContent)

 private:
  void _OnEventWalkAnim(int tag, const engine::EventData& data);
  void _OnEventUpdateGoldRoad(int tag, const engine::EventData& data);
};
