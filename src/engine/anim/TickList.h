#pragma once
// A list of components that a facility advances once a frame, held by handle. Entries added during a
// pass wait for the next one; removed or destroyed entries are skipped and swept after the pass.
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

template <class T>
class TickList {
 public:
  void Add(T& c) {
    for (auto& h : items_)
      if (h == &c) return;
    items_.push_back(Handle<T>(&c));
  }
  void Remove(T& c) {
    for (auto& h : items_)
      if (h == &c) h.Reset();
  }
  template <class F>
  void ForEach(F&& f) {
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
      Handle<T> h = items_[i];
      if (T* p = h.Get()) f(*p);
    }
    std::erase_if(items_, [](const Handle<T>& h) { return !h.IsAlive(); });
  }
  size_t size() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  std::vector<Handle<T>> items_;
};

}  // namespace engine
