/*
 * Builds one board page by cloning a template cell for each map row whose type is not 0, placing
 * it by its map id and giving path cells their reward row. Path cells are also kept by board
 * index, and the handlers for a walk and for the gold road purchase work through that index. A
 * rebuild empties both the page and the index first.
 */
#include "minigames/diceboard/RichmanItemLogic.h"

#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "restaurantevents/EventParams.h"
#include "ui/ViewManager.h"

bool RichmanItemLogic::GridPlace(const std::string& mapId, float w, float h, engine::Vector2& out) {
  const std::vector<std::string> parts = engine::Strings::Split(mapId, ',');
  if (parts.size() != 2) return false;
  const int32_t r = EventParams::Int(parts[0], -1);
  const int32_t c = EventParams::Int(parts[1], -1);
  if (r < 1 || c < 1) return false;
  // Map id "2,3" gives k = 2 + 4 * 1 = 6, which is column 2 and row 1 counted from zero, so x =
  // 0.5 w and y = -7.5 h.
  const int32_t k = (c - 1) + kColumns * (r - 1);
  out = {-1.5f * w + w * static_cast<float>(k % kColumns), -8.5f * h + h * static_cast<float>(k / kColumns)};
  return true;
}

void RichmanItemLogic::updateView(int, const std::shared_ptr<Orv::TableCellData>& data) {
  mItemData = std::dynamic_pointer_cast<RichmanItemDataVO>(data);
  // The data is stored before this test, so that ForceUpdateItem can build the page later from
  // what was bound while building was held back.
  if (!mItemData || !RichmanViewLogic::sForceUpdate) return;
  engine::RectTransform* content = NodeContent.Get();
  const bool page = mItemData->cellType == 0;
  if (content) {
    content->gameObject().SetActive(page);
    content->set_sizeDelta({content->sizeDelta().x, mItemData->size.y});
  }
  // Cleared for header and footer too: an item that showed a page before may still be subscribed,
  // and with an empty index its handlers do nothing.
  mGridDic.clear();
  if (!page || !mItemData->mapVoList || !content) return;
  RemoveEventListener(UserEventType::RICHMAN_PALYER_WALK_ANIM);
  RemoveEventListener(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE);
  AddEventListener(UserEventType::RICHMAN_PALYER_WALK_ANIM, engine::Bind(this, &RichmanItemLogic::_OnEventWalkAnim));
  AddEventListener(UserEventType::RICHMAN_GIFT_GOLDROAD_UPDATE, engine::Bind(this, &RichmanItemLogic::_OnEventUpdateGoldRoad));
  engine::Transform& node = content->transform();
  // Goes from last to first, since DestroyImmediate shortens the child list at once.
  for (size_t i = node.childCount(); i-- > 0;) engine::DestroyImmediate(&node.GetChild(i)->gameObject());
  const engine::GameObject* tpl = GameObjMapCell.Get();
  if (!tpl) return;
  float w = 0, h = 0;
  const auto& rewards = *mItemData->rewardVoList;
  for (const RichmanMapVO& row : *mItemData->mapVoList) {
    if (row.mapType == 0) continue;
    engine::GameObject& obj = engine::Instantiate(*tpl, &node, false);
    obj.SetActive(true);
    auto* cell = obj.GetComponent<RichmanMapCellLogic>();
    if (!cell) continue;
    if (w == 0) {
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&obj.transform())) {
        w = rt->sizeDelta().x;
        h = rt->sizeDelta().y;
      }
    }
    engine::Vector2 at;
    if (GridPlace(row.mapId, w, h, at)) obj.transform().set_localPosition({at.x, at.y, 0});
    auto cellData = std::make_shared<RichmanMapCellData>();
    cellData->tileMapVo = row;
    cellData->isGuide = mItemData->isGuide;
    if (row.mapType == 1) {
      // Path cell 5 of page 2 gets index 5 + 60 - 1 = 64. An index outside the reward table leaves
      // the cell without a reward.
      const int32_t index = BoardIndex(row.idx, mItemData->rewardIdx);
      if (index >= 0 && index < static_cast<int32_t>(rewards.size())) cellData->rewardVo = rewards[index];
      mGridDic[index] = engine::Handle<RichmanMapCellLogic>(cell);
    }
    cell->InitRichmanMapData(cellData, true, false);
  }
}

void RichmanItemLogic::ForceUpdateItem() { updateView(idx, mItemData); }

void RichmanItemLogic::OnDestroy() {
  Clear();
  Orv::BaseTableItem::OnDestroy();
}

void RichmanItemLogic::_OnEventWalkAnim(int, const engine::EventData& data) {
  if (mGridDic.empty()) return;
  const auto& list = data.AsList();
  if (list.size() != 3) return;
  const int start = list[0].AsInt(), steps = list[1].AsInt();
  auto* screen = list[2].As<RichmanViewLogic>();
  if (steps < 1 || !screen) return;
  // A walk of 4 from index 28 covers 28 to 32: page 0 adds 28 and 29, page 1 the other three. The
  // starting cell is included and flagged.
  for (int i = 0; i <= steps; ++i) {
    auto it = mGridDic.find(start + i);
    if (it == mGridDic.end() || !it->second.Get()) continue;
    screen->AddWalkCell({it->second, i == 0});
  }
}

void RichmanItemLogic::_OnEventUpdateGoldRoad(int, const engine::EventData&) {
  // Redraws from the cell's own data, without announcing the token's place again.
  for (auto& [index, h] : mGridDic)
    if (RichmanMapCellLogic* cell = h.Get()) cell->InitRichmanMapData(cell->Data, false, true);
}
