#pragma once
// A ListView whose removed items go back to a pool instead of being destroyed: a removed item is
// deactivated, moved under the scroll area's object (keeping its world position) and reused by the
// next AddItem. Items are bound through IExtendTableItem<T, U>. AddItem with an index past the count
// appends with a warning; an index equal to the count appends silently.
#include <vector>

#include "ui/IExtendTableItem.h"
#include "ui/ListView.h"

namespace Orv {

class ExtendTableViewLogic : public ListView {
 public:
  // Null, with an error, when the index is out of range.
  engine::GameObject* GetItem(int index) const override;

  template <class T, class U>
  void UpdateList(const std::vector<T>& list, const U& owner);

  YELVO_NO_FIELDS(ExtendTableViewLogic, ListView)

 protected:
  int InsertIndex(int index) const override;
  void DisposeItem(engine::GameObject& item) override;
};

template <class T, class U>
void ExtendTableViewLogic::UpdateList(const std::vector<T>& list, const U& owner) {
  const int n = ItemCount();
  for (size_t i = 0; i < list.size(); ++i) {
    engine::GameObject* item = static_cast<int>(i) < n ? _items[i].Get() : AddItem(-1);
    if (!item) continue;
    auto* bound = item->GetComponent<IExtendTableItem<T, U>>();
    if (!bound) {
      engine::Debug::LogError("item 没有实现 IExtendTableItem 接口");
      continue;
    }
    bound->set_data(list[i]);
    bound->set_parentLogic(owner);
    item->SetActive(true);
    bound->Init();
  }
  while (ItemCount() > static_cast<int>(list.size())) RemoveAt(ItemCount() - 1);
}

}  // namespace Orv
