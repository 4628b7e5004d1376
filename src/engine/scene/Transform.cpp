/*
 * Computes world placement from local values by walking up the parents, and turns world values
 * back into local ones for storage. Only local position, rotation and scale are stored; the world
 * matrix is a cache checked against the global placement epoch. Code that writes a local field
 * directly must therefore call PlacementChanged, or stale matrices are returned. The hierarchy
 * itself belongs to GameObject, and the methods here translate between the two.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
  bool keepable = true;
  return WorldMatrix(keepable);
}

// The flag is shared along the whole walk: a RectTransform anywhere in the chain clears it, and
// the transforms below it then skip storing their result.
Matrix4x4 Transform::WorldMatrix(bool& keepable) const {
  if (isRect_) keepable = false;
  // Epochs start at 1 and worldEpoch_ at 0, so the first request always computes.
  if (keepable && worldEpoch_ == placementEpoch_) return world_;
  Matrix4x4 m = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
  // The parent's matrix goes on the left, so the local placement applies first. Local (1,0,0)
  // under a parent at (10,0,0) with scale 2 lands at (12,0,0).
  if (Transform* p = parent()) m = p->WorldMatrix(keepable) * m;
  if (keepable) {
    world_ = m;
    worldEpoch_ = placementEpoch_;
  }
  return m;
}

Vector3 Transform::position() const {
  if (Transform* p = parent()) return p->TransformPoint(localPosition());
  return localPosition();
}

void Transform::set_position(Vector3 p) {
  if (Transform* par = parent()) {
    set_localPosition(par->InverseTransformPoint(p));
  } else {
    set_localPosition(p);
  }
}

Quaternion Transform::rotation() const {
  if (Transform* p = parent()) return p->rotation() * localRotation_;
  return localRotation_;
}

void Transform::set_rotation(Quaternion q) {
  if (Transform* p = parent()) {
    // Solves parent * local = q for local; the inverse must stand on the left, since quaternion
    // products do not commute.
    localRotation_ = p->rotation().Inverse() * q;
  } else {
    localRotation_ = q;
  }
  PlacementChanged();
}

// Multiplies scales per axis and ignores rotation, so it is only approximate for a rotated child
// under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
  if (Transform* p = parent()) return Vector3::Scale(p->lossyScale(), localScale_);
  return localScale_;
}

void Transform::Translate(Vector3 d, Space space) {
  // Turned by rotation alone, so scale does not stretch the distance: (0,0,1) moves one world unit
  // even at scale 5.
  if (space == Space::Self) d = TransformDirection(d);
  set_position(position() + d);
}

void Transform::Rotate(Vector3 euler, Space space) {
  Quaternion r = Quaternion::Euler(euler);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    localRotation_ = localRotation_ * r;
    PlacementChanged();
  } else {
    set_rotation(r * rotation());
  }
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 f = (target - position()).Normalized();
  // A target at this very position gives no direction, so the rotation stays as it is.
  if (f.SqrMagnitude() == 0) return;
  Vector3 r = Vector3::Cross(worldUp, f).Normalized();
  // Recomputed from the other two axes, so worldUp need not be perpendicular to the view
  // direction.
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f to a quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  Quaternion q;
  float tr = m00 + m11 + m22;
  // Each branch divides by four times a component known to be large, to avoid dividing by nearly
  // zero. Looking along +z gives a trace of 3, s = 4 and the identity (0,0,0,1).
  if (tr > 0) {
    float s = std::sqrt(tr + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    // Looking along -z ends here: the diagonal is -1, 1, -1, so s = 4 and q = (0,1,0,0), a half
    // turn about y.
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  set_rotation(q);
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}
void Transform::SetParent(Transform* p, bool worldPositionStays) {
  gameObject().SetParent(p ? &p->gameObject() : nullptr, worldPositionStays);
}
size_t Transform::childCount() const { return gameObject().childCount(); }
Transform* Transform::GetChild(size_t i) const {
  GameObject* g = gameObject().GetChild(i);
  return g ? &g->transform() : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
  GameObject* g = gameObject().Find(path);
  return g ? &g->transform() : nullptr;
}
int Transform::GetSiblingIndex() const { return gameObject().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int i) { gameObject().SetSiblingIndex(i); }
void Transform::SetAsFirstSibling() { gameObject().SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject().SetAsLastSibling(); }
// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}
Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

// Copies the stored fields only; the parent and the cached matrix stay this transform's own.
void Transform::CopyTransformFrom(const Transform& src) {
  localPosition_ = src.localPosition_;
  localRotation_ = src.localRotation_;
  localScale_ = src.localScale_;
  PlacementChanged();
}

}  // namespace engine
