/*
 * Supplies character objects, reusing the most recently returned live one before copying the
 * template.
 */
#include "ui/DigitObjects.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Layout.h"

namespace Orv::DigitObjects {

engine::GameObject* Take(Pool& pool, const char* templatePath, engine::Transform& parent, const char* owner) {
  // Handles to destroyed objects give null and are dropped on the way. A reused object keeps its
  // present parent; `parent` applies only to a new copy.
  while (!pool.empty()) {
    engine::GameObject* go = pool.back().Get();
    pool.pop_back();
    if (go) {
      go->SetActive(true);
      return go;
    }
  }
  engine::GameObject* tpl = engine::Layout::Load(templatePath);
  if (!tpl) {
    engine::Debug::LogError(std::string(owner) + ": missing character template " + templatePath);
    return nullptr;
  }
  return &engine::Instantiate(*tpl, &parent, false);
}

}  // namespace Orv::DigitObjects
