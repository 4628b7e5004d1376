#pragma once
// Weighted draws of distinct rows, as the slot machine's odds need them.
//
// GetRandomList sorts `list` in place by the integer part of each row's Weight, heaviest first (the
// caller's list keeps that order), then draws r uniformly from 0 to T-1, T being the weights' float sum
// truncated, until `count` distinct rows are drawn. Row k wins r when low_k <= r <= high_k (low_k the
// sum of the integer weights before it, high_k = low_k + its weight); both ends count and the earlier
// row wins a shared end, so the first row has w+1 values, middle rows w, the last row w-1. An r that no
// window holds (fractional weights can make T larger than the integer sum) is drawn again. Rows come
// out in the order first drawn.
//
// A request for more rows than can be drawn (rows whose window holds at least one value of r) is cut
// to that number with a warning, instead of drawing for ever.
//
// Rows are values or pointers of a type with `float Weight() const` (IRandomObject). The scratch
// buffers are shared, so calls are not re-entrant; main thread only.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/text/OrderedDict.h"

class RandomHelper {
 public:
  // Null when `list` is null or empty (result untouched); otherwise &result, emptied and filled.
  template <class E>
  static std::vector<E>* GetRandomList(std::vector<E>* list, std::vector<E>& result, int count) {
    wSorList.clear();
    wIndexDic.clear();
    if (!list || list->empty()) return nullptr;
    result.clear();
    std::stable_sort(list->begin(), list->end(),
                     [](const E& a, const E& b) { return IntWeight(a) > IntWeight(b); });
    float total = 0;
    for (const E& row : *list) {
      total += WeightOf(row);
      wSorList.push_back(IntWeight(row));
    }
    const int32_t drawTotal = static_cast<int32_t>(total);
    const int wanted = std::min(count, DrawableRows(drawTotal));
    if (wanted < count) WarnCapped(count, wanted);
    while (static_cast<int>(wIndexDic.size()) < wanted) {
      const int32_t r = NextR(drawTotal);
      int32_t low = 0;
      for (size_t k = 0; k < wSorList.size(); ++k) {
        const int32_t high = low + wSorList[k];
        if (low <= r && r <= high) {
          ++wIndexDic[static_cast<int>(k)];
          break;
        }
        low = high;
      }
    }
    for (const auto& [index, times] : wIndexDic) result.push_back((*list)[static_cast<size_t>(index)]);
    return &result;
  }
  template <class E>
  static std::optional<std::vector<E>> GetRandomList(std::vector<E>& list, int count) {
    std::vector<E> result;
    if (!GetRandomList(&list, result, count)) return std::nullopt;
    return result;
  }

  // The scratch buffers of the last call (tests read them).
  static const std::vector<int32_t>& SortedWeights() { return wSorList; }

 private:
  template <class E>
  static float WeightOf(const E& row) {
    if constexpr (std::is_pointer_v<E>)
      return row->Weight();
    else
      return row.Weight();
  }
  template <class E>
  static int32_t IntWeight(const E& row) {
    return static_cast<int32_t>(WeightOf(row));  // truncated toward zero, as the odds define it
  }
  static int32_t NextR(int32_t total);
  // Rows whose window holds at least one r in [0, total - 1] (the first row always has r = 0).
  static int DrawableRows(int32_t total);
  static void WarnCapped(int asked, int possible);

  static inline std::vector<int32_t> wSorList;
  static inline engine::OrderedDict<int, int> wIndexDic;
};
