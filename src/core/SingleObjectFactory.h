#pragma once
// Lends plain objects made by a creation function and keeps up to 12 (13: the one released at a count
// of 12 is still kept) for reuse.
#include <algorithm>
#include <memory>

#include "core/TargetFactoryBase.h"

template <class T>
class SingleObjectFactory : public TargetFactoryBase<SingleObjectFactory<T>, std::shared_ptr<T>> {
  using Base = TargetFactoryBase<SingleObjectFactory<T>, std::shared_ptr<T>>;
  using V = std::shared_ptr<T>;

 public:
  SingleObjectFactory() { this->capacity = 12; }
  using Base::GetTarget;
  using Base::ReleaseTarget;

  V GetTarget(const std::function<V()>& create) override {
    if (this->list.empty()) this->list.push_back(create ? create() : V{});
    V v = this->list.front();
    this->list.erase(this->list.begin());
    return v;
  }
  void ReleaseTarget(V target, const std::function<void(V)>& dispose) override {
    if (!target) return;
    auto& l = this->list;
    auto it = std::find(l.begin(), l.end(), target);
    if (static_cast<int>(l.size()) > this->capacity) {
      if (it != l.end()) l.erase(it);
      if (dispose) dispose(target);
    } else if (it == l.end()) {
      l.push_back(target);
    }
  }
};
