#pragma once
// Lends scene objects (components of type T) made from a parameter by a creation function, and takes
// back any that still exist; no limit. Objects destroyed while held are skipped.
#include <algorithm>

#include "core/TargetFactoryBase.h"
#include "engine/scene/Object.h"

template <class T>
class SceneObjectFactory : public TargetFactoryBase<SceneObjectFactory<T>, engine::Handle<T>> {
  using Base = TargetFactoryBase<SceneObjectFactory<T>, engine::Handle<T>>;
  using V = engine::Handle<T>;

 public:
  using Base::GetTarget;
  using Base::ReleaseTarget;

  V GetTarget(const std::any& param, const std::function<V(const std::any&)>& create) override {
    auto& l = this->list;
    std::erase_if(l, [](const V& h) { return h.Get() == nullptr; });
    if (l.empty()) l.push_back(create ? create(param) : V{});
    V v = l.front();
    l.erase(l.begin());
    return v;
  }
  template <class P>
  V GetTarget(const P& param, const std::function<V(const P&)>& create) {
    return GetTarget(std::any(param), std::function<V(const std::any&)>([create](const std::any& a) {
                       return create(std::any_cast<const P&>(a));
                     }));
  }
  void ReleaseTarget(V target) override {
    if (!target.Get()) return;
    auto& l = this->list;
    if (std::find(l.begin(), l.end(), target) == l.end()) l.push_back(target);
  }
};
