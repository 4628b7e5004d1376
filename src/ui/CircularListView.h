#pragma once
// A long list or grid over a scroll area that keeps item objects only for the rows in view. UpdateList
// lays every row out (m_RowOrColumn items per line across the scroll direction, m_Spacing between
// items, the item size taken from `itemTemplate`), sizes the content and binds items to the rows in
// view through their IListItem<T, U> component; each scroll-area change then returns the items of rows
// that left the viewport to the pool and gives rows that came in a pooled item. A list of any length
// uses about as many items as fit in the viewport plus one line; items are never destroyed while the
// component lives (idle ones stay inactive under the content).
//
// An item counts as out of view when less than m_Spacing of it would show (with spacing 0, only when
// wholly outside). Set-up runs when the component wakes (InitLayout). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/IListItem.h"
#include "ui/ListItemPool.h"

namespace Orv {

class CircularListView : public engine::Component {
 public:
  enum class ScrollDirection { Horizontal = 0, Vertical = 1 };
  struct ItemInfo {
    engine::Vector3 pos;
    engine::Handle<engine::GameObject> obj;
  };
  using ItemCallback = std::function<void(engine::GameObject& item, int index)>;

  engine::Handle<engine::ScrollRect> _scrollRect;
  engine::Handle<engine::LayoutGroup> _content;
  engine::Handle<engine::GameObject> itemTemplate;
  std::vector<engine::Handle<engine::GameObject>> _items;
  engine::Handle<engine::GameObject> m_Content;
  engine::Handle<engine::RectTransform> m_ContentRectTrans;
  engine::Handle<engine::RectTransform> rectTrans;
  ItemCallback m_ItemUpdateCallBack;
  float m_ContentWidth = 0, m_ContentHeight = 0;
  float m_ItemObjectWidth = 0, m_ItemObjectHeight = 0;
  int m_MaxCount = -1;
  ScrollDirection Direction = ScrollDirection::Vertical;
  int m_RowOrColumn = 1;
  int m_Spacing = 0;
  std::vector<ItemInfo> m_ItemInfos;

  const std::vector<engine::Handle<engine::GameObject>>& GetItemList() const { return _items; }
  void InitLayout();
  template <class T, class U>
  void UpdateList(const std::vector<T>& list, const U& owner);
  // Scrolls so that the line holding `index` comes first (at most to the end of the content).
  void MoveToIndex(int index, bool playAnim = false);
  engine::GameObject* AddItem(int index = -1);
  bool RemoveItem(engine::GameObject* item);
  bool RemoveItem(int index);
  void RemoveListItem(engine::GameObject* item);
  int RemoveAllItems();
  // Null, with an error, when the index is out of range.
  engine::GameObject* GetItem(int index) const;
  void AllItemMessage(const std::string& method, const engine::EventData& param = {}) const;
  void ScrollRectListener(engine::Vector2 ignored = {});
  // Whether a row whose coordinate along the scroll direction is p lies out of view now.
  bool IsOutRange(float p) const;
  int PooledItemCount() const { return pool ? pool->CountAll() : 0; }
  int ListCount() const { return static_cast<int>(m_ItemInfos.size()); }

  YELVO_FIELDS(CircularListView, engine::Component, itemTemplate, Direction, m_RowOrColumn, m_Spacing)

 protected:
  void Awake() override { InitLayout(); }
  void OnDestroy() override;

 private:
  void UpdateScrollRectInfo(int count);
  void UpdateItemInfo(int count);
  void UpdateCheck();
  bool IsOutRange(float p, engine::Vector2 contentPos, engine::Vector2 viewport) const;
  // Items per line, never below 1 (a layout's 0 would divide by zero).
  int PerLine() const;
  engine::Vector2 ViewportSize() const;
  ListItemPool& Pool();
  // Puts an item back in the pool and forgets it wherever the layout holds it.
  void ReturnItem(engine::GameObject& item);
  bool Horizontal() const { return Direction == ScrollDirection::Horizontal; }

  std::unique_ptr<ListItemPool> pool;
  std::shared_ptr<const void> m_ListData;    // the rows of the last UpdateList, kept for the binding callback
  std::shared_ptr<const void> m_ParentData;  // the owner of the last UpdateList
};

template <class T, class U>
void CircularListView::UpdateList(const std::vector<T>& list, const U& owner) {
  auto rows = std::make_shared<const std::vector<T>>(list);
  m_ListData = rows;
  m_ParentData = std::make_shared<const U>(owner);
  m_ItemUpdateCallBack = [rows, owner](engine::GameObject& item, int index) {
    auto* bound = item.GetComponent<IListItem<T, U>>();
    if (!bound) {
      engine::Debug::LogError("item 没有实现 IListItem 接口");
      return;
    }
    if (index < 0 || index >= static_cast<int>(rows->size())) return;
    bound->set_data((*rows)[static_cast<size_t>(index)]);
    bound->set_parentLogic(owner);
    bound->Init();
  };
  for (const auto& h : _items)
    if (engine::GameObject* go = h.Get()) Pool().Release(*go);
  _items.clear();
  if (!m_ContentRectTrans.Get()) {
    engine::Debug::LogError("CircularListView on " + gameObject().Path() + " is not set up (no scroll area or content)");
    return;
  }
  UpdateScrollRectInfo(static_cast<int>(list.size()));
  UpdateItemInfo(static_cast<int>(list.size()));
}

}  // namespace Orv
