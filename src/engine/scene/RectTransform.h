#pragma once
// RectTransform: a Transform placed in its parent's rectangle by anchors, pivot, anchored position
// and size delta. The local position follows from those and the parent's rect, so resizing a parent
// moves anchored children as a canvas does.
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  RectTransform() { isRect_ = true; }
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_anchorMin(Vector2 v) { anchorMin_ = v; }
  void set_anchorMax(Vector2 v) { anchorMax_ = v; }
  // Changing the pivot keeps the anchored position, so the rect moves around the pivot.
  void set_pivot(Vector2 v) { pivot_ = v; }
  void set_anchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void set_anchoredPosition3D(Vector3 v) { anchoredPosition_ = {v.x, v.y}; z_ = v.z; }
  void set_sizeDelta(Vector2 v) { sizeDelta_ = v; }

  Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
  Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_); }
  void set_offsetMin(Vector2 v);
  void set_offsetMax(Vector2 v);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  void GetLocalCorners(Vector3 out[4]) const;
  // Stretch to fill the parent (anchors 0..1, no offsets).
  void Stretch();

  Vector3 localPosition() const override;
  void set_localPosition(Vector3 p) override;

  void CopyTransformFrom(const Transform& src) override;

  // The parent's rect, or an empty rect when the parent has none.
  Rect ParentRect() const;

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  float z_ = 0;
};

}  // namespace engine
