#pragma once
// Lends scratch collections (lists, dictionaries: any type with clear()) and keeps up to 6. The one
// released last is lent first, emptied. A held collection is free when it is empty and not lent: the
// factory tracks what it has lent, so two callers that each take a collection before filling it never
// share one.
#include <algorithm>
#include <memory>
#include <unordered_set>

#include "core/TargetFactoryBase.h"

template <class C>
class CollectionFactory : public TargetFactoryBase<CollectionFactory<C>, std::shared_ptr<C>> {
  using Base = TargetFactoryBase<CollectionFactory<C>, std::shared_ptr<C>>;
  using V = std::shared_ptr<C>;

 public:
  CollectionFactory() { this->capacity = 6; }
  using Base::GetTarget;
  using Base::ReleaseTarget;

  V GetTarget() override {
    if (this->curV) {
      V v = std::move(this->curV);
      this->curV = nullptr;
      return Lend(v);
    }
    for (const V& held : this->list)
      if (held->empty() && !lent_.count(held.get())) return Lend(held);
    V fresh = std::make_shared<C>();
    if (static_cast<int>(this->list.size()) < this->capacity) this->list.push_back(fresh);
    return Lend(fresh);
  }
  void ReleaseTarget(V target) override {
    if (!target) return;
    lent_.erase(target.get());
    const bool held = std::find(this->list.begin(), this->list.end(), target) != this->list.end();
    if (static_cast<int>(this->list.size()) >= this->capacity && !held) {
      this->curV = nullptr;
      return;
    }
    target->clear();
    this->curV = target;
  }

  bool IsLent(const C* c) const { return lent_.count(c) != 0; }
  const V& current() const { return this->curV; }

 private:
  V Lend(V v) {
    lent_.insert(v.get());
    return v;
  }
  std::unordered_set<const C*> lent_;
};
