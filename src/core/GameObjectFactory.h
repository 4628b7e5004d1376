#pragma once
// A pool of scene objects that are given back instead of destroyed: GetTarget hands out the first pooled
// object that still exists, else what the maker builds for the argument; ReleaseTarget pools an object
// once. The pool keeps handles only: an object destroyed while pooled is skipped.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

template <typename Arg>
class GameObjectFactory {
 public:
  using Maker = std::function<engine::GameObject*(Arg)>;

  engine::GameObject* GetTarget(Arg arg, const Maker& maker) {
    while (!pool_.empty()) {
      engine::GameObject* pooled = pool_.front().Get();
      pool_.erase(pool_.begin());
      if (pooled) return pooled;
    }
    return maker ? maker(arg) : nullptr;
  }

  void ReleaseTarget(engine::GameObject* target) {
    if (!target) return;
    if (std::any_of(pool_.begin(), pool_.end(), [target](const auto& h) { return h.Get() == target; })) return;
    pool_.emplace_back(target);
  }

  size_t PooledCount() const { return pool_.size(); }

 private:
  std::vector<engine::Handle<engine::GameObject>> pool_;
};
