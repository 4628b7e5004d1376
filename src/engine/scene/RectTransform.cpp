/*
 * Derives a rectangle and local position from anchors, pivot, anchored position and size delta,
 * and solves the same equations backwards in the setters. Nothing is cached: each query walks up
 * through the rect parents, so a parent's change shows at once and cost grows with depth. Setters
 * that take a position or size solve for the current parent and anchors, so set those first.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  const Transform* p = parent();
  // The cast relies on the flag that RectTransform's constructor sets. With an empty parent rect,
  // the anchors add nothing and the size is just sizeDelta.
  return p && p->IsRect() ? static_cast<const RectTransform*>(p)->rect() : Rect{};
}

Rect RectTransform::rect() const {
  Rect pr = ParentRect();
  // The anchors take a share of the parent and sizeDelta adds to it: a 400 wide parent, anchors 0
  // to 1 and sizeDelta -20 give 380.
  Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
  Rect pr = ParentRect();
  // The point between the anchors at the pivot's fraction, from which anchoredPosition is
  // measured. With a 400 wide, centred parent, both anchors at 1 and an anchored x of -50, the
  // local x is -200 + 400 - 50 = 150.
  Vector2 ref{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * ref.x + anchoredPosition_.x, pr.y + pr.height * ref.y + anchoredPosition_.y, z_};
}

void RectTransform::set_localPosition(Vector3 p) {
  Rect pr = ParentRect();
  Vector2 ref{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  // Must mirror localPosition exactly, or reading back a position just set would shift it.
  anchoredPosition_ = {p.x - (pr.x + pr.width * ref.x), p.y - (pr.y + pr.height * ref.y)};
  z_ = p.z;
}

// Moves the lower-left corner and keeps the upper-right one: at width 100 and pivot 0.5, going
// from -50 to -30 gives width 80, anchored x 10 and offsetMax still 50.
void RectTransform::set_offsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta_ = sizeDelta_ - d;
  anchoredPosition_ = anchoredPosition_ + Vector2::Scale(d, Vector2{1, 1} - pivot_);
}

// The mirror case: the lower-left corner stays, so the position moves by the pivot's share of the
// change.
void RectTransform::set_offsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ = sizeDelta_ + d;
  anchoredPosition_ = anchoredPosition_ + Vector2::Scale(d, pivot_);
}

// Sets one axis, growing around the pivot. With stretched anchors the size follows later parent
// changes.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = ParentRect();
  if (axis == Axis::Horizontal) {
    sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  bool horizontal = edge == Edge::Left || edge == Edge::Right;
  bool fromMax = edge == Edge::Right || edge == Edge::Top;
  float anchor = fromMax ? 1.0f : 0.0f;
  if (horizontal) {
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    // Measured from the edge to the pivot: Right, inset 10, size 100 and pivot 0.5 give -60,
    // putting the right side at -10.
    anchoredPosition_.x = fromMax ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    anchoredPosition_.y = fromMax ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0};
  out[1] = {r.xMin(), r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  GetLocalCorners(out);
  // The corners are relative to the pivot, which is this transform's local origin, so its own
  // matrix applies directly.
  Matrix4x4 m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

// Pivot and depth keep their values.
void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
}

void RectTransform::CopyTransformFrom(const Transform& src) {
  Transform::CopyTransformFrom(src);
  if (auto* r = dynamic_cast<const RectTransform*>(&src)) {
    anchorMin_ = r->anchorMin_;
    anchorMax_ = r->anchorMax_;
    pivot_ = r->pivot_;
    anchoredPosition_ = r->anchoredPosition_;
    sizeDelta_ = r->sizeDelta_;
    z_ = r->z_;
  } else {
    // A plain source has no anchors or size, so this object keeps its own and takes the position
    // as its anchored offset.
    Vector3 p = src.localPosition();
    anchoredPosition_ = {p.x, p.y};
    z_ = p.z;
  }
}

}  // namespace engine
