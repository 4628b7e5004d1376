/*
 * Supplies the index checks and the pooling step that set this list apart from a plain ListView.
 */
#include "ui/ExtendTableViewLogic.h"

namespace Orv {

engine::GameObject* ExtendTableViewLogic::GetItem(int index) const {
  if (index < 0 || index >= ItemCount()) {
    engine::Debug::LogError("ExtendTableViewLogic.GetItem: no item at index " + std::to_string(index));
    return nullptr;
  }
  return _items[static_cast<size_t>(index)].Get();
}

// A negative index passes through unchanged; UpdateList relies on this when it calls AddItem(-1).
int ExtendTableViewLogic::InsertIndex(int index) const {
  if (index <= ItemCount()) return index;
  engine::Debug::LogWarning("ListView.AddItem()：给定索引超出ListView元素数量，被自动裁剪为【" +
                            std::to_string(ItemCount()) + "】。");
  return ItemCount();
}

void ExtendTableViewLogic::DisposeItem(engine::GameObject& item) {
  item.SetActive(false);
  // Without a scroll area the item keeps its parent but is still pooled.
  if (engine::ScrollRect* scroll = _scrollRect.Get()) item.SetParent(&scroll->gameObject(), true);
  Pool().Release(item);
}

}  // namespace Orv
