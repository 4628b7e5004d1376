#include "engine/render/RendererCulling.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// What a box around the placed bounds says of the planes.
enum class CullingBoxSide { Outside, Inside, Unsure };

// Grows a box around one sub-mesh on its bone: in the bone's space its picture lies within `offset` ±
// half its size along y and, whichever view it shows, ± half its width along x (front, back) or z (side).
void CullingBoxAddSubMesh(const SubMesh& sub, const Transform& bone, bool& any, Vector3& mn, Vector3& mx) {
  const Matrix4x4 m = bone.localToWorldMatrix();
  const Vector3 c = m.MultiplyPoint(sub.offset);
  const float hw = std::fabs(sub.size.x) / 2, hh = std::fabs(sub.size.y) / 2;
  const float local[3] = {hw, hh, hw};
  float e[3];
  for (int row = 0; row < 3; ++row)
    e[row] = std::fabs(m.at(row, 0)) * local[0] + std::fabs(m.at(row, 1)) * local[1] + std::fabs(m.at(row, 2)) * local[2];
  // A margin for the rounding of the two ways of placing, so the box surely holds the placed corners.
  const Vector3 ext{e[0] * 1.001f + 1e-4f, e[1] * 1.001f + 1e-4f, e[2] * 1.001f + 1e-4f};
  const Vector3 lo = c - ext, hi = c + ext;
  if (!any) {
    mn = lo;
    mx = hi;
    any = true;
    return;
  }
  mn = {std::fmin(mn.x, lo.x), std::fmin(mn.y, lo.y), std::fmin(mn.z, lo.z)};
  mx = {std::fmax(mx.x, hi.x), std::fmax(mx.y, hi.y), std::fmax(mx.z, hi.z)};
}

CullingBoxSide CullingBoxAgainst(const Plane planes[6], Vector3 mn, Vector3 mx) {
  constexpr float kSure = 1e-4f;
  bool inside = true;
  for (int i = 0; i < 6; ++i) {
    const Plane& p = planes[i];
    const Vector3 far{p.normal.x >= 0 ? mx.x : mn.x, p.normal.y >= 0 ? mx.y : mn.y, p.normal.z >= 0 ? mx.z : mn.z};
    const Vector3 near{p.normal.x >= 0 ? mn.x : mx.x, p.normal.y >= 0 ? mn.y : mx.y, p.normal.z >= 0 ? mn.z : mx.z};
    if (p.GetDistanceToPoint(far) < -kSure) return CullingBoxSide::Outside;
    if (p.GetDistanceToPoint(near) <= kSure) inside = false;
  }
  return inside ? CullingBoxSide::Inside : CullingBoxSide::Unsure;
}

// The box of a mesh renderer's sub-meshes; false when one of them needs its bone looked up by path or
// is not placed (the placed bounds then answer).
bool CullingBoxOfMesh(const MeshRenderer& r, Vector3& mn, Vector3& mx) {
  bool any = false;
  for (const SubMesh& sub : r.mesh.subMeshes) {
    if (!sub.bone.empty()) return false;
    CullingBoxAddSubMesh(sub, r.transform(), any, mn, mx);
  }
  return any;
}

bool CullingBoxOfSkinnedMesh(const SkinnedMeshRenderer& r, Vector3& mn, Vector3& mx) {
  const Transform* root = r.rootBone ? r.rootBone.Get() : &r.transform();
  bool any = false;
  for (const SubMesh& sub : r.sharedMesh.subMeshes) {
    const Transform* bone = nullptr;
    if (sub.boneIndex >= 0) {
      if (static_cast<size_t>(sub.boneIndex) < r.bones.size()) bone = r.bones[static_cast<size_t>(sub.boneIndex)].Get();
    } else if (sub.bone.empty()) {
      bone = root;
    }
    if (!bone) return false;
    CullingBoxAddSubMesh(sub, *bone, any, mn, mx);
  }
  return any;
}

}  // namespace

bool TestPlanesRendererBounds(const Plane planes[6], const Renderer& r) {
  Vector3 mn, mx;
  bool boxed = false;
  // The kind by its type record (the casts cost more than the box).
  if (const ComponentTypeInfo* type = r.typeInfo()) {
    if (type->IsA(TypeInfoOf<MeshRenderer>())) {
      const auto& mesh = static_cast<const MeshRenderer&>(r);
      boxed = !mesh.mesh.empty() && CullingBoxOfMesh(mesh, mn, mx);
    } else if (type->IsA(TypeInfoOf<SkinnedMeshRenderer>())) {
      const auto& skinned = static_cast<const SkinnedMeshRenderer&>(r);
      boxed = !skinned.sharedMesh.empty() && CullingBoxOfSkinnedMesh(skinned, mn, mx);
    }
  }
  if (boxed) {
    const CullingBoxSide side = CullingBoxAgainst(planes, mn, mx);
    if (side != CullingBoxSide::Unsure) return side == CullingBoxSide::Inside;
  }
  return GeometryUtility::TestPlanesAABB(planes, r.bounds());
}

}  // namespace engine
