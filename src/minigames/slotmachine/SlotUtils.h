#pragma once
// Small list helpers of the slot machine.
#include <cstddef>
#include <vector>

class SlotUtils {
 public:
  // Removes the element at `index` by moving the last element into its place (the order is not kept);
  // nothing for a missing list or an index at or past the end.
  template <class T>
  static void RemoveItemByIndex(std::vector<T>* list, size_t index) {
    if (!list || index >= list->size()) return;
    if (index + 1 != list->size()) (*list)[index] = std::move(list->back());
    list->pop_back();
  }
  static void ClearConsole() {}
};
