#pragma once
// The view classes of the game by name, with the layout each opens. RegisterView<T>("SuccessViewLogic")
// registers the component type (layouts name it) and records the view, so that a headless check can
// open every registered view on its layout and catch missing children, fields and references.
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace Orv {

struct ViewTypeInfo {
  std::string name;        // the registered component name
  std::string prefabName;  // the layout's bare name; empty for views that live inside other layouts
  // Reference fields of the view component that its layout may leave empty.
  std::vector<std::string> optionalRefs;
};

class ViewRegistry {
 public:
  static void Add(ViewTypeInfo info);
  static const std::vector<ViewTypeInfo>& All();
  static const ViewTypeInfo* Find(const std::string& name);
  static void Clear();
};

template <class T>
engine::ComponentRegistration<T> RegisterView(const std::string& name, std::vector<std::string> optionalRefs = {}) {
  const auto* path = T::GetPrefabPath();
  ViewRegistry::Add({name, path ? path->filePath : std::string(), std::move(optionalRefs)});
  return engine::RegisterComponent<T>(name);
}

}  // namespace Orv
