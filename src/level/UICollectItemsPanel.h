#pragma once
// The level's goals panel: a title and one UICollectItem cell per goal item, grouped by item id in
// the order the goals first appear. Made by the level screen from "PanelectItemsPanel" (or the hard
// level's "PanelectItemsPanelHard") and kept under it until it closes.
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/UICollectItem.h"
#include "wordpuzzle/ElementInfoVo.h"

class UICollectItemsPanel : public engine::Component {
 public:
  engine::Handle<engine::Text> TitleLab;
  engine::Handle<engine::RectTransform> BackImage;
  engine::Handle<engine::Transform> Layout;
  engine::Handle<UICollectItem> Item;  // cell template, inactive
  engine::Handle<engine::Image> FlyItem;
  std::vector<engine::Handle<UICollectItem>> ItemList;

  void Awake() override;
  // Replaces the cells: one per item id, its elements in input order and their counts summed.
  void Init(const std::vector<ElementInfoVo>& items, ResLoader* loader);
  std::vector<UICollectItem*> GetItems() const;

  YELVO_FIELDS(UICollectItemsPanel, engine::Component, TitleLab, BackImage, Layout, Item, FlyItem)
};
