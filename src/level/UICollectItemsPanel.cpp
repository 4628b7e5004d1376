/*
 * Merges the level's goal entries by type and builds one cell per type from a hidden template.
 * Init can be called again, as it removes the earlier cells first, and GetItems hands out the
 * cells still alive.
 */
#include "level/UICollectItemsPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "player/LocalizedLang.h"

void UICollectItemsPanel::Awake() {
  if (UICollectItem* tpl = Item.Get()) tpl->gameObject().SetActive(false);
}

void UICollectItemsPanel::Init(const std::vector<ElementInfoVo>& items, ResLoader* loader) {
  if (engine::Text* t = TitleLab.Get()) t->text = LocalizedLang::GetUIValueByKey("uigame_goals");
  // Immediate destruction takes the old cells out of the layout before new ones join it.
  for (const auto& h : ItemList)
    if (UICollectItem* c = h.Get()) engine::DestroyImmediate(&c->gameObject());
  ItemList.clear();
  std::vector<std::vector<ElementInfoVo>> groups;
  for (const ElementInfoVo& e : items) {
    // Groups keep the order in which types first appear, and each is created with one entry, so
    // front() is valid. Types 7, 9, 7 with counts 2, 1, 3 give totals of 5 for 7 and 1 for 9.
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.front().Type == e.Type; });
    if (it == groups.end()) {
      groups.push_back({e});
    } else {
      it->push_back(e);
    }
  }
  UICollectItem* tpl = Item.Get();
  engine::Transform* parent = Layout.Get();
  if (!tpl || !parent) return;
  for (const auto& g : groups) {
    int total = 0;
    for (const ElementInfoVo& e : g) total += e.Count;
    engine::GameObject& cell = engine::Instantiate(tpl->gameObject(), parent);
    cell.transform().set_localPosition({0, 0, 0});
    cell.transform().set_localScale(engine::Vector3::one());
    // The template was deactivated in Awake, and its copies start out inactive too.
    cell.SetActive(true);
    UICollectItem* c = cell.GetComponent<UICollectItem>();
    if (!c) continue;
    c->Init(g, total, loader);
    ItemList.emplace_back(c);
  }
}

std::vector<UICollectItem*> UICollectItemsPanel::GetItems() const {
  std::vector<UICollectItem*> out;
  for (const auto& h : ItemList)
    if (UICollectItem* c = h.Get()) out.push_back(c);
  return out;
}
