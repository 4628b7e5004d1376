/*
 * Reuses list objects in last-in, first-out order through handles, discarding dead ones as it
 * meets them and creating a new one only when no idle handle is usable.
 */
#include "ui/ListItemPool.h"

#include <algorithm>

namespace Orv {

ListItemPool::ListItemPool(CreateFn create, ResetFn reset) : create_(std::move(create)), reset_(std::move(reset)) {}

engine::GameObject* ListItemPool::Get() {
  while (!idle_.empty()) {
    engine::Handle<engine::GameObject> h = idle_.back();
    idle_.pop_back();
    if (engine::GameObject* go = h.Get(); go && !go->IsBeingDestroyed()) return go;
  }
  engine::GameObject* go = create_ ? create_() : nullptr;
  // Counts creations only, so CountAll does not fall when an object is destroyed.
  if (go) ++created_;
  return go;
}

void ListItemPool::Release(engine::GameObject& go) {
  engine::Handle<engine::GameObject> h(&go);
  // A second entry for the same object would let Get hand it to two callers.
  if (std::find(idle_.begin(), idle_.end(), h) != idle_.end()) return;
  if (reset_) reset_(go);
  idle_.push_back(h);
}

int ListItemPool::CountInactive() const {
  return static_cast<int>(std::count_if(idle_.begin(), idle_.end(), [](const auto& h) { return h.Get() != nullptr; }));
}

}  // namespace Orv
