#pragma once
// The pool both number widgets keep of their per-character objects: shown digits are hidden and
// returned; a new digit comes back from the pool or is made from the widget's character template.
#include <vector>

#include "engine/scene/GameObject.h"

namespace Orv::DigitObjects {

using Pool = std::vector<engine::Handle<engine::GameObject>>;

// Hides every shown digit (those still alive) and returns its object to the pool.
template <class R>
void ReturnAll(std::vector<engine::Handle<R>>& shown, Pool& pool) {
  for (const auto& h : shown) {
    if (R* r = h.Get()) {
      r->gameObject().SetActive(false);
      pool.emplace_back(&r->gameObject());
    }
  }
  shown.clear();
}

// A pooled object shown again, or a new copy of `templatePath` under `parent`; null (with an error
// naming `owner`) when the template is missing.
engine::GameObject* Take(Pool& pool, const char* templatePath, engine::Transform& parent, const char* owner);

}  // namespace Orv::DigitObjects
