#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Transform.h"

namespace engine {

int Renderer::sortingLayerID() const { return SortingLayer::NameToID(sortingLayerName); }
int SortingGroup::sortingLayerID() const { return SortingLayer::NameToID(sortingLayerName); }

std::shared_ptr<Material> Renderer::material() {
  if (!ownsMaterial_ || !sharedMaterial) {
    if (sharedMaterial) {
      sharedMaterial = std::make_shared<Material>(*sharedMaterial);
    } else {
      sharedMaterial = std::make_shared<Material>(*Shader::Find("Standard"));
    }
    ownsMaterial_ = true;
  }
  return sharedMaterial;
}

void Renderer::set_material(std::shared_ptr<Material> m) {
  sharedMaterial = std::move(m);
  ownsMaterial_ = sharedMaterial != nullptr;
}

Bounds Renderer::bounds() const { return TransformBounds(LocalBounds()); }

Bounds Renderer::TransformBounds(const Bounds& local) const {
  Matrix4x4 m = transform().localToWorldMatrix();
  Vector3 mn = local.min(), mx = local.max();
  Bounds out(m.MultiplyPoint(mn), {});
  for (int i = 1; i < 8; ++i) {
    Vector3 c{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
    out.Encapsulate(m.MultiplyPoint(c));
  }
  return out;
}

}  // namespace engine
