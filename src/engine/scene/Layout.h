#pragma once
// Layouts: stored scene templates. A layout is JSON (see docs/layouts.md): an object tree with name,
// active flag, layer, rect or transform, components with their fields, children, and nested layouts.
// Loading builds a template tree (no lifecycle hooks run); Instantiate copies it into the scene with
// references remapped into the copy. Unknown types, fields, references or methods are logged as errors
// naming the layout and the object path; the rest of the layout still loads.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Layout {
 public:
  // The template for a layout path ("Prefab/UserTivra/PanelStretchStretch"), loaded once and cached.
  // Null (with a logged error) when the layout is missing or not valid JSON.
  static GameObject* Load(const std::string& path);
  // Parses a layout text under a name (for tests and tools); not cached.
  static GameObject* LoadFromText(std::string_view text, const std::string& name);
  // Load + Instantiate. Null when the layout cannot be loaded.
  static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

  // Errors found while loading the named layout (empty when it loaded cleanly).
  static const std::vector<std::string>& ErrorsOf(const std::string& path);
  static void ClearCache();

  // Where layout texts come from; by default the asset layer (bundles, then the data folder, as text).
  using TextSource = std::function<bool(const std::string& path, std::string& out)>;
  static void SetTextSource(TextSource source);
  // Layer names in layouts ("UI") resolve through this; numbers are taken as they are.
  using LayerResolver = std::function<int(std::string_view name)>;
  static void SetLayerResolver(LayerResolver resolver);
};

}  // namespace engine
