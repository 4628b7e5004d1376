#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

const Sprite& SubMesh::SpriteFor(MeshView view) const {
  if (view == MeshView::Back && backSprite) return backSprite;
  if (view == MeshView::Side && sideSprite) return sideSprite;
  return sprite;
}

MeshView MeshViewForYaw(float yaw) {
  float a = std::fmod(yaw, 360.0f);
  if (a < 0) a += 360.0f;
  if (a < 45.0f || a >= 315.0f) return MeshView::Back;
  if (a >= 135.0f && a < 225.0f) return MeshView::Front;
  return MeshView::Side;
}

float MeshYaw(const Transform& bone) {
  Vector3 f = bone.forward();
  if (std::fabs(f.x) < 1e-6f && std::fabs(f.z) < 1e-6f) return 0;
  float a = std::atan2(f.x, f.z) * 57.29578f;
  return a < 0 ? a + 360.0f : a;
}

Mesh CombineMeshes(const std::vector<CombineInstance>& sources, bool mergeSubMeshes) {
  Mesh out;
  out.mergedSubMeshes = mergeSubMeshes;
  int offset = 0;
  for (const CombineInstance& src : sources) {
    if (src.mesh && src.subMeshIndex >= 0 && static_cast<size_t>(src.subMeshIndex) < src.mesh->subMeshes.size()) {
      SubMesh sub = src.mesh->subMeshes[static_cast<size_t>(src.subMeshIndex)];
      int local = -1;
      if (sub.boneIndex >= 0 && static_cast<size_t>(sub.boneIndex) < src.bones.size()) {
        local = sub.boneIndex;
      } else {
        for (size_t k = 0; k < src.bones.size() && local < 0; ++k)
          if (src.bones[k] == sub.bone) local = static_cast<int>(k);
      }
      sub.boneIndex = local < 0 ? -1 : offset + local;
      out.subMeshes.push_back(std::move(sub));
    }
    offset += static_cast<int>(src.bones.size());
  }
  return out;
}

const Transform& MeshViewRoot(const Transform& bone) {
  // The culling pass asks this for every sub-mesh of every figure: the type records are compared first
  // (a pointer walk), and only an object that carries one is asked through the cast, which also skips a
  // component being destroyed.
  const ComponentTypeInfo& animation = TypeInfoOf<Animation>();
  for (const GameObject* o = &bone.gameObject(); o; o = o->parent())
    for (const auto& c : o->components())
      if (c->typeInfo() && c->typeInfo()->IsA(animation) && o->GetComponent<Animation>()) return o->transform();
  return bone;
}

MeshQuad PlaceSubMesh(const SubMesh& sub, const Transform& bone) {
  return PlaceSubMesh(sub, bone, MeshViewForYaw(MeshYaw(MeshViewRoot(bone))));
}

MeshQuad PlaceSubMesh(const SubMesh& sub, const Transform& bone, MeshView view) {
  MeshQuad q;
  q.view = view;
  q.sprite = &sub.SpriteFor(q.view);
  const float hw = sub.size.x / 2, hh = sub.size.y / 2;
  const Vector3 o = sub.offset;
  // The picture's right edge lies along this axis of the bone: seen from the front the bone's +x is on
  // the viewer's left, from behind on the right, and from the side its +z (the way it faces) is.
  Vector3 right;
  switch (q.view) {
    case MeshView::Front: right = {-1, 0, 0}; break;
    case MeshView::Back: right = {1, 0, 0}; break;
    case MeshView::Side: right = {0, 0, 1}; break;
  }
  const Vector3 up{0, 1, 0};
  const Matrix4x4 m = bone.localToWorldMatrix();
  auto at = [&](float sx, float sy) { return m.MultiplyPoint(o + right * (sx * hw) + up * (sy * hh)); };
  q.corners[0] = at(-1, -1);
  q.corners[1] = at(-1, 1);
  q.corners[2] = at(1, 1);
  q.corners[3] = at(1, -1);
  q.centre = m.MultiplyPoint(o);
  return q;
}

}  // namespace engine
