#pragma once
// Renderers: what the window renderer draws of the world. The base holds the enabled flag (the
// component's), the material, the sorting layer and order, and world bounds; kinds add what they draw.
// `sharedMaterial` may be shared by many renderers; material() gives this renderer its own copy on
// first use, as the original engine does. A property block overrides material values for this renderer
// alone, without a copy of the material.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Pictures.h"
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
  // Every material, one per sub-mesh of a mesh kind: `sharedMaterial` first, then the further ones.
  std::vector<std::shared_ptr<Material>> sharedMaterials() const;
  void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The material of that index; none past the list (such sub-meshes draw with the first one).
  const Material* MaterialOf(size_t index) const;

  // This renderer's overrides (a copy is kept; an empty block removes them) and a copy of them back.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }
  // The "_Color" it is drawn with: the property block's, else the shared material's, else white.
  Color DrawColor() const;
  // The same for the sub-mesh of that material index.
  Color DrawColor(size_t materialIndex) const;
  // The picture of one of its sprites, held while this renderer lives (mesh kinds draw several).
  const std::shared_ptr<Texture2D>& HeldPicture(const Sprite& sprite) const;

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
  std::vector<std::shared_ptr<Material>> moreMaterials_;
  MaterialPropertyBlock block_;
  mutable std::map<std::string, Pictures::Holder> pictures_;
};

// Draws its mesh (engine/render/Mesh.h): each sub-mesh on the bone its path names below this object, or
// on this object. Mesh renderers start with the shared default material (Material::DefaultMesh). Without sub-meshes it is a box of `localBounds` that is not drawn (the town's stand-ins).
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() { sharedMaterial = Material::DefaultMesh(); }
  Mesh mesh;
  Bounds localBounds;
  Bounds LocalBounds() const override { return localBounds; }
  // The world bounds of the placed sub-meshes; of `localBounds` without any.
  Bounds bounds() const override;
  // The sub-meshes placed on their bones now (a sub-mesh whose bone is gone is left out).
  void PlaceQuads(std::vector<MeshQuad>& out) const;
  YELVO_FIELDS(MeshRenderer, Renderer, mesh, localBounds)

 private:
  mutable std::vector<std::pair<std::string, Handle<Transform>>> bones_;
};

// Draws its mesh on a skeleton: each sub-mesh on the bone of its name, looked up in `bones`, then among
// the descendants of `rootBone` (this object when unset); an unnamed one on `rootBone`.
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() { sharedMaterial = Material::DefaultMesh(); }
  Mesh sharedMesh;
  Handle<Transform> rootBone;
  std::vector<Handle<Transform>> bones;
  Bounds localBounds;
  Bounds LocalBounds() const override { return localBounds; }
  Bounds bounds() const override;
  void PlaceQuads(std::vector<MeshQuad>& out) const;
  YELVO_FIELDS(SkinnedMeshRenderer, Renderer, sharedMesh, rootBone, bones, localBounds)

 private:
  mutable std::vector<std::pair<std::string, Handle<Transform>>> bones_;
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
