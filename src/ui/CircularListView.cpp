/*
 * Turns a row count into a table of positions and keeps pooled objects only on the entries in
 * view. InitLayout measures the template and prepares the content. A new list then runs
 * UpdateScrollRectInfo before UpdateItemInfo, because the second reads the scroll position that
 * the first may reset. After that, scroll events reach UpdateCheck, which walks the table and
 * trades objects with the pool. m_ItemInfos is indexed by row, while _items holds the shown
 * objects in the order they were bound.
 */
#include "ui/CircularListView.h"

#include <algorithm>

#include "engine/ui/ContentSizeFitter.h"
#include "ui/ScrollAnchors.h"

namespace Orv {
void CircularListView::InitLayout() {
  engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
  _scrollRect = scroll;
  if (!scroll) {
    engine::Debug::LogError("找不到 scrollRect");
    return;
  }
  // AddItem can run this set-up again, so old listeners go first and one scroll event never
  // triggers two checks.
  scroll->onValueChanged.RemoveAllListeners();
  scroll->onValueChanged.AddListener(engine::Bind(this, &CircularListView::ScrollRectListener));
  if (engine::LayoutGroup* group = GetComponentInChildren<engine::LayoutGroup>(true)) {
    _content = group;
    // Positions are written by this class; an active layout group would arrange the children
    // itself.
    group->set_enabled(false);
  }
  engine::RectTransform* content = scroll->content.Get();
  if (!content) {
    engine::Debug::LogError("CircularListView on " + gameObject().Path() + ": the scroll area has no content");
    return;
  }
  m_Content = &content->gameObject();
  // An active fitter would overwrite the content size that UpdateScrollRectInfo sets.
  if (auto* fitter = content->gameObject().GetComponent<engine::ContentSizeFitter>()) fitter->set_enabled(false);
  if (engine::GameObject* tpl = itemTemplate.Get()) {
    if (engine::RectTransform* it = tpl->rectTransform()) {
      // With the pivot at the top left, an item's position is its top-left corner, which is what
      // the row table stores and IsOutRange tests.
      it->set_pivot({0, 1});
      CheckAnchor(*it, !Horizontal());
      it->set_anchoredPosition({0, 0});
      // One size serves all rows: the steps, the content length and the view test are computed
      // from it.
      engine::Rect r = it->rect();
      m_ItemObjectWidth = r.width;
      m_ItemObjectHeight = r.height;
    }
  } else {
    engine::Debug::LogError("CircularListView on " + gameObject().Path() + " has no item template");
  }
  rectTrans = rectTransform();
  m_ContentRectTrans = content;
  engine::Rect cr = content->rect();
  m_ContentWidth = cr.width;
  m_ContentHeight = cr.height;
  content->set_pivot({0, 1});
  CheckAnchor(*content, !Horizontal());
}

int CircularListView::PerLine() const {
  if (m_RowOrColumn >= 1) return m_RowOrColumn;
  engine::Debug::LogError("CircularListView on " + gameObject().Path() + ": m_RowOrColumn " +
                          std::to_string(m_RowOrColumn) + " is below 1; using 1");
  return 1;
}

// Read from the component's own rectangle on each call, so a resize counts from the next check.
// Before set-up the size is zero.
engine::Vector2 CircularListView::ViewportSize() const {
  engine::RectTransform* rt = rectTrans.Get();
  if (!rt) return {};
  engine::Rect r = rt->rect();
  return {r.width, r.height};
}

ListItemPool& CircularListView::Pool() {
  if (!pool) {
    pool = std::make_unique<ListItemPool>(
        [this]() -> engine::GameObject* {
          engine::GameObject* tpl = itemTemplate.Get();
          engine::GameObject* content = m_Content.Get();
          // Template or content may be gone by the time an object is wanted; AddItem passes the
          // null on and the row stays empty.
          if (!tpl || !content) return nullptr;
          engine::GameObject& item = engine::Instantiate(*tpl, &content->transform());
          item.transform().set_localPosition(engine::Vector3::zero());
          item.transform().set_localRotation(engine::Quaternion::identity());
          item.transform().set_localScale(engine::Vector3::one());
          item.SetActive(true);
          return &item;
        },
        [](engine::GameObject& item) { item.SetActive(false); });
  }
  return *pool;
}

// ---------------------------------------------------------------- layout

void CircularListView::UpdateScrollRectInfo(int count) {
  engine::RectTransform* content = m_ContentRectTrans.Get();
  if (!content) return;
  const int perLine = PerLine();
  // Rounds up so that a part-filled line counts: 7 items at 3 per line give (7 + 2) / 3 = 3 lines.
  const int lines = (count + perLine - 1) / perLine;
  const engine::Vector2 view = ViewportSize();
  if (!Horizontal()) {
    // Each line carries its spacing, the last one too: height 100, spacing 10 and 3 lines give
    // 330. The member keeps this raw length for MoveToIndex, while the content itself is never
    // made shorter than the viewport.
    m_ContentHeight = (m_ItemObjectHeight + static_cast<float>(m_Spacing)) * static_cast<float>(lines);
    m_ContentWidth = content->sizeDelta().x;
    content->set_sizeDelta({m_ContentWidth, std::max(m_ContentHeight, view.y)});
  } else {
    m_ContentWidth = (m_ItemObjectWidth + static_cast<float>(m_Spacing)) * static_cast<float>(lines);
    m_ContentHeight = content->sizeDelta().y;
    content->set_sizeDelta({std::max(m_ContentWidth, view.x), m_ContentHeight});
  }
  // A refresh with the same count keeps the scroll position; another count goes back to the start.
  // m_MaxCount begins at -1, so the first list also starts there. UpdateItemInfo stores the new
  // count, so it has to run after this test.
  if (count != m_MaxCount) {
    engine::Vector2 p = content->anchoredPosition();
    (Horizontal() ? p.x : p.y) = 0;
    content->set_anchoredPosition(p);
  }
}

// Drops the old table and its handles without releasing objects, so the caller must have returned
// them to the pool first, as UpdateList does.
void CircularListView::UpdateItemInfo(int count) {
  _items.clear();
  m_ItemInfos.assign(static_cast<size_t>(std::max(0, count)), ItemInfo{});
  const int perLine = PerLine();
  const float stepX = m_ItemObjectWidth + static_cast<float>(m_Spacing);
  const float stepY = m_ItemObjectHeight + static_cast<float>(m_Spacing);
  engine::RectTransform* content = m_ContentRectTrans.Get();
  const engine::Vector2 contentPos = content ? content->anchoredPosition() : engine::Vector2{};
  const engine::Vector2 view = ViewportSize();
  for (int i = 0; i < count; ++i) {
    const int line = i / perLine, place = i % perLine;
    const float x = static_cast<float>(Horizontal() ? line : place) * stepX;
    const float y = static_cast<float>(Horizontal() ? place : line) * stepY;
    ItemInfo& info = m_ItemInfos[static_cast<size_t>(i)];
    info.pos = {x, -y, 0};
    if (IsOutRange(Horizontal() ? x : -y, contentPos, view)) continue;
    engine::GameObject* item = AddItem();
    // The row keeps its position with no object, so a later UpdateCheck tries again.
    if (!item) continue;
    if (engine::RectTransform* rt = item->rectTransform()) rt->set_anchoredPosition({x, -y});
    if (m_ItemUpdateCallBack) m_ItemUpdateCallBack(*item, i);
    info.obj = item;
    _items.emplace_back(item);
  }
  m_MaxCount = count;
}

bool CircularListView::IsOutRange(float p) const {
  engine::RectTransform* content = m_ContentRectTrans.Get();
  return IsOutRange(p, content ? content->anchoredPosition() : engine::Vector2{}, ViewportSize());
}

// p is the row's stored coordinate, negative downwards in a vertical list. With height 100,
// spacing 10 and view 500, a row at -200 under a scroll of 295 has q = 95; 95 + 10 exceeds 100, so
// its last 5 units count as out. At the bottom, q = -495 gives -505, below -500, and is out too.
bool CircularListView::IsOutRange(float p, engine::Vector2 c, engine::Vector2 view) const {
  const float s = static_cast<float>(m_Spacing);
  if (!Horizontal()) {
    const float q = c.y + p;
    return q + s > m_ItemObjectHeight || q - s < -view.y;
  }
  const float q = c.x + p;
  return q - s < -m_ItemObjectWidth || q + s > view.x;
}

void CircularListView::ScrollRectListener(engine::Vector2) { UpdateCheck(); }

void CircularListView::UpdateCheck() {
  if (m_ItemInfos.empty()) return;
  // Read once: nothing in the walk moves the content or resizes the viewport.
  engine::RectTransform* content = m_ContentRectTrans.Get();
  const engine::Vector2 contentPos = content ? content->anchoredPosition() : engine::Vector2{};
  const engine::Vector2 view = ViewportSize();
  const bool horizontal = Horizontal();
  // Walks the whole table rather than a window around the last position, so a long jump is handled
  // like a small drag. Scrolling forward, the leaving rows have lower indexes and are released
  // before the entering rows ask the pool; scrolling back, the entering rows ask first.
  for (size_t i = 0; i < m_ItemInfos.size(); ++i) {
    ItemInfo& info = m_ItemInfos[i];
    const bool out = IsOutRange(horizontal ? info.pos.x : info.pos.y, contentPos, view);
    // Most rows have no item; an unset handle needs no look-up.
    engine::GameObject* obj = info.obj.WasSet() ? info.obj.Get() : nullptr;
    if (out && obj) {
      std::erase(_items, engine::Handle<engine::GameObject>(obj));
      Pool().Release(*obj);
      // Without this the row would still own an object the pool may hand to another row.
      info.obj = {};
    } else if (!out && !obj) {
      engine::GameObject* item = AddItem();
      if (!item) continue;
      item->transform().set_localPosition(info.pos);
      info.obj = item;
      if (m_ItemUpdateCallBack) m_ItemUpdateCallBack(*item, static_cast<int>(i));
      _items.emplace_back(item);
    }
  }
}

void CircularListView::MoveToIndex(int index, bool) {
  engine::RectTransform* content = m_ContentRectTrans.Get();
  if (!content) return;
  const engine::Vector2 view = ViewportSize();
  const bool horizontal = Horizontal();
  const float itemLength = horizontal ? m_ItemObjectWidth : m_ItemObjectHeight;
  const float viewLength = horizontal ? view.x : view.y;
  const float contentLength = horizontal ? m_ContentWidth : m_ContentHeight;
  // The line that holds the index comes first: index 3 with 3 per line is on line 1, and so is 4.
  const int line = std::max(0, index) / PerLine();
  float target = (itemLength + static_cast<float>(m_Spacing)) * static_cast<float>(line);
  target = std::max(0.0f, std::min(target, contentLength - viewLength));
  engine::Vector2 p = content->anchoredPosition();
  if (horizontal) {
    // Later columns appear as the content moves left, later rows as it moves up, hence the
    // differing signs.
    p.x = -target;
  } else {
    p.y = target;
  }
  content->set_anchoredPosition(p);
}

// ---------------------------------------------------------------- items

engine::GameObject* CircularListView::AddItem(int) {
  // Allows a call before set-up has run. The method only fetches and activates an object; binding
  // it and adding it to _items is left to the caller.
  if (!m_Content.Get()) InitLayout();
  engine::GameObject* content = m_Content.Get();
  if (!content) return nullptr;
  engine::GameObject* item = Pool().Get();
  if (!item) return nullptr;
  if (item->parent() != content) item->SetParent(content, false);
  item->SetActive(true);
  return item;
}

// Frees the object, not the row: the row stays in the table, and the next check gives it an object
// again if it is in view.
void CircularListView::ReturnItem(engine::GameObject& item) {
  for (ItemInfo& info : m_ItemInfos)
    if (info.obj == &item) info.obj = {};
  Pool().Release(item);
}

bool CircularListView::RemoveItem(engine::GameObject* item) {
  if (!item) return false;
  auto it = std::find(_items.begin(), _items.end(), engine::Handle<engine::GameObject>(item));
  if (it == _items.end()) return false;
  _items.erase(it);
  ReturnItem(*item);
  return true;
}

// The index counts the shown objects in _items, not the rows of the list.
bool CircularListView::RemoveItem(int index) {
  if (index < 0 || index >= static_cast<int>(_items.size())) {
    engine::Debug::LogWarning("ListView.RemoveListItem()：没有索引为【" + std::to_string(index) + "】的元素，移除失败。");
    return false;
  }
  // Copied, because the erase invalidates a reference into the vector.
  engine::Handle<engine::GameObject> h = _items[static_cast<size_t>(index)];
  _items.erase(_items.begin() + index);
  if (engine::GameObject* go = h.Get()) ReturnItem(*go);
  return true;
}

void CircularListView::RemoveListItem(engine::GameObject* item) {
  if (item) ReturnItem(*item);
}

int CircularListView::RemoveAllItems() {
  const int count = static_cast<int>(_items.size());
  // Backwards, so each erase takes the last element and shifts nothing.
  for (int i = count - 1; i >= 0; --i) {
    engine::Handle<engine::GameObject> h = _items[static_cast<size_t>(i)];
    _items.erase(_items.begin() + i);
    if (engine::GameObject* go = h.Get()) ReturnItem(*go);
  }
  return count;
}

engine::GameObject* CircularListView::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(_items.size())) {
    engine::Debug::LogError("CircularListView.GetItem: no item at index " + std::to_string(index));
    return nullptr;
  }
  return _items[static_cast<size_t>(index)].Get();
}

void CircularListView::AllItemMessage(const std::string& method, const engine::EventData& param) const {
  if (engine::GameObject* content = m_Content.Get()) content->BroadcastMessage(method, param);
}

void CircularListView::OnDestroy() {
  _scrollRect = {};
  _content = {};
  itemTemplate = {};
  // Shown objects are destroyed, not released, since the pool belongs to this component and goes
  // with it.
  for (const auto& h : _items)
    if (engine::GameObject* go = h.Get()) engine::Destroy(go);
  _items.clear();
}

}  // namespace Orv
