#pragma once
// A short list: one item object per data row under the first layout group inside a scroll area, which
// arranges them. Items are instantiated from `itemTemplate` and bound to rows through their
// IListItem<T, U> component (UpdateList); removed items are destroyed. The list order of `_items` is
// also their sibling order under the layout group.
//
// Set-up runs when the component wakes (InitLayout); without a scroll area or a layout group it logs an
// error and stays unusable. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/IListItem.h"
#include "ui/ListItemPool.h"

namespace Orv {

class ListView : public engine::Component {
 public:
  engine::Handle<engine::ScrollRect> _scrollRect;
  engine::Handle<engine::LayoutGroup> _content;
  engine::Handle<engine::GameObject> itemTemplate;
  bool NewElementOnTop = false;
  std::vector<engine::Handle<engine::GameObject>> _items;

  int ItemCount() const { return static_cast<int>(_items.size()); }
  void InitLayout();
  // index -1: first or last by NewElementOnTop. Null when the list is unusable or has no template.
  engine::GameObject* AddItem(int index = -1);
  bool RemoveItem(engine::GameObject* item);
  bool RemoveItem(int index);
  virtual void RemoveListItem(engine::GameObject* item);
  int RemoveAllItems();
  virtual engine::GameObject* GetItem(int index) const;
  engine::ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
  void AllItemMessage(const std::string& method, const engine::EventData& param = {}) const;
  // The first and the last item in view by summed item heights (spacing not counted).
  std::vector<int> getScreenFirstAndLastIndex() const;

  template <class T, class U>
  void UpdateList(const std::vector<T>& list, const U& owner);

  YELVO_FIELDS(ListView, engine::Component, itemTemplate, NewElementOnTop)

 protected:
  void Awake() override { InitLayout(); }
  // Where an item asked for at `index` (0 or more) goes; logs when the index is clipped.
  virtual int InsertIndex(int index) const;
  // What removing does to an item: ListView destroys it.
  virtual void DisposeItem(engine::GameObject& item);
  ListItemPool& Pool();
  // Takes the item off the list and disposes of it.
  void RemoveAt(int index);

 private:
  std::unique_ptr<ListItemPool> pool_;
};

template <class T, class U>
void ListView::UpdateList(const std::vector<T>& list, const U& owner) {
  const int n = ItemCount();
  for (size_t i = 0; i < list.size(); ++i) {
    const int at = static_cast<int>(i);
    engine::GameObject* item = at < n && at < ItemCount() ? _items[i].Get() : AddItem(-1);
    if (!item) continue;
    auto* bound = item->GetComponent<IListItem<T, U>>();
    if (!bound) {
      engine::Debug::LogError("item 没有实现 IListItem 接口");
      continue;
    }
    bound->set_data(list[i]);
    bound->set_parentLogic(owner);
    item->SetActive(true);
    bound->Init();
  }
  for (int index = n - 1; index >= static_cast<int>(list.size()); --index)
    if (GetItem(index)) RemoveAt(index);
}

}  // namespace Orv
