#pragma once
// The pool behind the list components: Get answers the most recently returned object that still
// exists, else a new one from the creating function; Release runs the reset action and keeps the
// object, without limit. Objects stay owned by the scene tree (the lists keep idle ones under their
// content); the pool only holds handles, so an object destroyed meanwhile is skipped.
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Orv {

class ListItemPool {
 public:
  using CreateFn = std::function<engine::GameObject*()>;
  using ResetFn = std::function<void(engine::GameObject&)>;

  explicit ListItemPool(CreateFn create, ResetFn reset = {});
  // Null only when the creating function gives nothing.
  engine::GameObject* Get();
  // Returning an object that is already idle in the pool does nothing.
  void Release(engine::GameObject& go);
  int CountInactive() const;
  int CountAll() const { return created_; }

 private:
  CreateFn create_;
  ResetFn reset_;
  std::vector<engine::Handle<engine::GameObject>> idle_;
  int created_ = 0;
};

}  // namespace Orv
