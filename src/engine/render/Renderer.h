#pragma once
// Renderers: what the window renderer draws of the world. The base holds the enabled flag (the
// component's), the material, the sorting layer and order, and world bounds; kinds add what they draw.
// `sharedMaterial` may be shared by many renderers; material() gives this renderer its own copy on
// first use, as the original engine does.
#include <memory>
#include <string>

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial;  // null: the renderer's default for its kind
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int sortingLayerID() const;
  // This renderer's own material: a copy of the shared one made on first use (a plain "Standard" one when
  // none is set); it becomes the shared material of this renderer.
  std::shared_ptr<Material> material();
  void set_material(std::shared_ptr<Material> m);

  // Axis-aligned bounds in world space.
  virtual Bounds bounds() const;
  // Bounds in the object's own space; kinds compute it, stand-ins keep it as a field.
  virtual Bounds LocalBounds() const { return {}; }

  YELVO_FIELDS(Renderer, Component, sharedMaterial, sortingLayerName, sortingOrder)

 protected:
  // World bounds of a local box through the object's transform.
  Bounds TransformBounds(const Bounds& local) const;

 private:
  bool ownsMaterial_ = false;
};

// A mesh drawn by the renderer stand-in as its bounds; meshes themselves come with the town.
class MeshRenderer : public Renderer {
 public:
  Bounds localBounds;
  Bounds LocalBounds() const override { return localBounds; }
  YELVO_FIELDS(MeshRenderer, Renderer, localBounds)
};

// The skinned-mesh stand-in: bounds only until the characters bring skeletons.
class SkinnedMeshRenderer : public Renderer {
 public:
  Bounds localBounds;
  Bounds LocalBounds() const override { return localBounds; }
  YELVO_FIELDS(SkinnedMeshRenderer, Renderer, localBounds)
};

// Sorts a whole hierarchy of renderers as one unit.
class SortingGroup : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  int sortingLayerID() const;
  YELVO_FIELDS(SortingGroup, Component, sortingLayerName, sortingOrder)
};

}  // namespace engine
