#pragma once
// Transform: position, rotation (a quaternion; Euler angles in degrees applied z, x, then y, read back
// in [0, 360)), scale, and the hierarchy seen from the transform side. Left-handed, y up.
// Getters are named as the design's properties (position()), setters set_…().
#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;

  // Local values.
  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void set_localPosition(Vector3 p) {
    localPosition_ = p;
    PlacementChanged();
  }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion q) {
    localRotation_ = q;
    PlacementChanged();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s) {
    localScale_ = s;
    PlacementChanged();
  }

  // World values.
  Vector3 position() const;
  void set_position(Vector3 p);
  Quaternion rotation() const;
  void set_rotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }

  void Translate(Vector3 d, Space space = Space::Self);
  void Rotate(Vector3 euler, Space space = Space::Self);
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

  // Hierarchy.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void set_parent(Transform* p) { SetParent(p, true); }
  size_t childCount() const;
  Transform* GetChild(size_t i) const;
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;
  Transform* root() const;

  // Instantiate copies local placement through this.
  virtual void CopyTransformFrom(const Transform& src);

  // Whether this is a RectTransform: the rect math asks it of every parent up the tree, each frame, where
  // a dynamic_cast was most of its cost.
  bool IsRect() const { return isRect_; }

  // Any change of a local placement or of the hierarchy anywhere moves the placement epoch on. A world
  // matrix is kept with the epoch it was made in and reused while the epoch holds (the culling and
  // bounds passes ask for the same bone chains many times a frame); chains through a RectTransform,
  // whose placement also follows its parent's rectangle, are never kept.
  static void PlacementChanged() { ++placementEpoch_; }

 protected:
  friend class GameObject;
  bool isRect_ = false;  // set by RectTransform
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};

 private:
  Matrix4x4 WorldMatrix(bool& keepable) const;
  static inline uint64_t placementEpoch_ = 1;
  mutable uint64_t worldEpoch_ = 0;
  mutable Matrix4x4 world_;
};

}  // namespace engine
