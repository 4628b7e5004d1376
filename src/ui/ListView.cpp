/*
 * Keeps the rows of a scroll list as handles in `_items`, matched by sibling order under the
 * content. AddItem takes an object from the lazily built pool, then parents and places it; both
 * RemoveItem forms end in RemoveAt, which erases the entry and then calls DisposeItem. DisposeItem
 * destroys the object here, so nothing goes back to the pool and it acts as a plain factory unless
 * a subclass overrides that step.
 */
#include "ui/ListView.h"

namespace Orv {

void ListView::InitLayout() {
  _scrollRect = GetComponent<engine::ScrollRect>();
  _content = GetComponentInChildren<engine::LayoutGroup>(true);
  if (!_scrollRect.Get() || !_content.Get()) engine::Debug::LogError("找不到Layout 或者找不到 scrollRect");
}

ListItemPool& ListView::Pool() {
  if (!pool_) {
    pool_ = std::make_unique<ListItemPool>([this]() -> engine::GameObject* {
      // Read at each creation, not when the pool is built, so a template assigned later is still
      // picked up.
      engine::GameObject* tpl = itemTemplate.Get();
      if (!tpl) {
        engine::Debug::LogError("ListView on " + gameObject().Path() + " has no item template");
        return nullptr;
      }
      return &engine::Instantiate(*tpl);
    });
  }
  return *pool_;
}

// With 3 items, index 1 stays 1 and index 5 becomes 3. Index 3 also gives 3, but logs the warning,
// since only indexes below the count pass silently.
int ListView::InsertIndex(int index) const {
  if (index < ItemCount()) return index;
  engine::Debug::LogWarning("ListView.AddItem()：给定索引超出ListView元素数量，被自动裁剪为【" +
                            std::to_string(ItemCount()) + "】。");
  return ItemCount();
}

engine::GameObject* ListView::AddItem(int index) {
  // Lets an item be added before Awake has run, by doing the set-up on demand.
  if (!_content.Get()) InitLayout();
  engine::LayoutGroup* content = _content.Get();
  if (!content) return nullptr;
  engine::GameObject* item = Pool().Get();
  if (!item) return nullptr;
  item->SetActive(true);
  item->SetParent(&content->gameObject(), false);
  if (index < 0) {
    if (NewElementOnTop) {
      _items.insert(_items.begin(), item);
      item->SetAsFirstSibling();
    } else {
      _items.emplace_back(item);
      item->SetAsLastSibling();
    }
    return item;
  }
  index = InsertIndex(index);
  _items.insert(_items.begin() + index, item);
  item->SetSiblingIndex(index);
  return item;
}

void ListView::DisposeItem(engine::GameObject& item) { engine::Destroy(&item); }

void ListView::RemoveAt(int index) {
  // The handle is copied out first because the erase invalidates the slot. There is no range check
  // here: callers must pass 0 to ItemCount() - 1.
  engine::Handle<engine::GameObject> h = _items[static_cast<size_t>(index)];
  _items.erase(_items.begin() + index);
  if (engine::GameObject* go = h.Get()) DisposeItem(*go);
}

bool ListView::RemoveItem(engine::GameObject* item) {
  if (!item) return false;
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_items[i] == item) {
      RemoveAt(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

bool ListView::RemoveItem(int index) {
  if (index < 0 || index >= ItemCount()) {
    engine::Debug::LogWarning("ListView.RemoveListItem()：没有索引为【" + std::to_string(index) + "】的元素，移除失败。");
    return false;
  }
  RemoveAt(index);
  return true;
}

void ListView::RemoveListItem(engine::GameObject* item) {
  if (item) DisposeItem(*item);
}

int ListView::RemoveAllItems() {
  const int count = ItemCount();
  // Runs backwards so that an erase never shifts the entries still to be removed.
  for (int i = count - 1; i >= 0; --i) RemoveAt(i);
  return count;
}

engine::GameObject* ListView::GetItem(int index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return _items[static_cast<size_t>(index)].Get();
}

void ListView::AllItemMessage(const std::string& method, const engine::EventData& param) const {
  if (engine::LayoutGroup* content = _content.Get()) content->gameObject().BroadcastMessage(method, param);
}

// Walks the items adding up heights and compares the sum with the content's y offset (upper edge
// of the view) and that offset plus the view height (lower edge). With items 100 high, offset 150
// and view 200, the sums 100, 200, 300, 400 first reach 150 at index 1 and 350 at index 3, giving
// {1, 3}.
std::vector<int> ListView::getScreenFirstAndLastIndex() const {
  std::vector<int> out;
  engine::LayoutGroup* content = _content.Get();
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (!content || !scroll) return {0, ItemCount() - 1};
  const float a = content->rectTransform() ? content->rectTransform()->anchoredPosition().y : 0.0f;
  const float view = scroll->rectTransform() ? scroll->rectTransform()->rect().height : 0.0f;
  float sum = 0;
  bool haveFirst = false, haveLast = false;
  for (int i = 0; i < ItemCount(); ++i) {
    engine::GameObject* item = _items[static_cast<size_t>(i)].Get();
    engine::RectTransform* rt = item ? item->rectTransform() : nullptr;
    sum += rt ? rt->rect().height : 0.0f;
    if (!haveFirst && a <= sum) {
      out.push_back(i);
      haveFirst = true;
    }
    if (!haveLast && a + view <= sum) {
      out.push_back(i);
      haveLast = true;
    }
  }
  // When the items end above the view's lower edge, the final item stands in as the last one.
  if (out.size() < 2) out.push_back(ItemCount() - 1);
  return out;
}

}  // namespace Orv
