/*
 * Places the handle by writing its anchors inside its parent rectangle, and turns presses and
 * drags on that parent back into a value. Input passes through MayDrag, becomes a 0..1 position
 * along the axis and ends in Set, which redraws and notifies only when the value as read has
 * changed. OnBeginDrag records where the handle was grabbed in offset_, and each later OnDrag
 * subtracts it.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

// Snaps on reading and leaves value_ raw. With 5 steps a raw 0.6 becomes 2.4, rounds to 2 and
// reads as 0.5. Step counts 0 and 1 both mean no snapping, which also keeps the divisor above
// zero.
float Scrollbar::value() const {
  float v = value_;
  if (numberOfSteps_ > 1) v = std::nearbyint(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
  return v;
}

void Scrollbar::set_size(float s) {
  s = Mathf::Clamp01(s);
  if (size_ == s) return;
  size_ = s;
  UpdateVisuals();
}

void Scrollbar::set_numberOfSteps(int n) {
  n = std::clamp(n, 0, 11);
  if (numberOfSteps_ == n) return;
  numberOfSteps_ = n;
  Set(value_, true);
  UpdateVisuals();
}

// Compares values as read, after snapping: with 5 steps, going from 0.5 to 0.6 stores 0.6 but
// neither redraws nor notifies. The input is not clamped here; UpdateVisuals clamps what it draws.
void Scrollbar::Set(float input, bool sendCallback) {
  float before = value();
  value_ = input;
  if (before == value()) return;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value());
}

RectTransform* Scrollbar::container() const {
  RectTransform* h = handleRect.Get();
  return h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handleRect.Get();
  if (!h) return;
  int a = axis();
  Vector2 mn{0, 0}, mx{1, 1};
  // The handle can travel only over the part of the track it does not cover. Value 0.25 with size
  // 0.2 gives movement 0.2, so the anchors are 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  float movement = Mathf::Clamp01(value()) * (1 - size_);
  if (reverseValue()) {
    Axis(mn, a) = 1 - movement - size_;
    Axis(mx, a) = 1 - movement;
  } else {
    Axis(mn, a) = movement;
    Axis(mx, a) = movement + size_;
  }
  h->set_anchorMin(mn);
  h->set_anchorMax(mx);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
  RectTransform* c = container();
  RectTransform* h = handleRect.Get();
  if (!c || !h || e.button != InputButton::Left) return;
  int a = axis();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*c, e.position, e.pressEventCamera(), local)) return;
  Rect cr = c->rect();
  Vector2 handleCenter = local - offset_ - cr.min();
  // A rectangle's size less its sizeDelta is the part spanned by its anchors, so half of that
  // leads from the handle's centre to its anchored start. On a 200 wide track with size 0.2, a
  // centre at 100 gives 100 - 20 = 80, and 80 of the remaining 160 is 0.5.
  Vector2 handleCorner = handleCenter - (h->rect().size() - h->sizeDelta()) * 0.5f;
  float parentSize = a == 0 ? cr.width : cr.height;
  float remaining = parentSize * (1 - size_);
  // A handle that fills the track has nowhere to go, and the division below needs a positive
  // length.
  if (remaining <= 0) return;
  float v = Mathf::Clamp01(AxisOf(handleCorner, a) / remaining);
  set_value(reverseValue() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  // A press on the track away from the handle moves the value one handle size towards the press.
  RectTransform* h = handleRect.Get();
  if (!h || RectTransformUtility::RectangleContainsScreenPoint(*h, e.position, e.enterEventCamera())) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*h, e.position, e.pressEventCamera(), local)) return;
  float coord = AxisOf(local, axis());
  // A zero-sized handle would give a step of zero, so a press would do nothing; it moves by 0.1
  // instead.
  float step = size_ > 0 ? size_ : 0.1f;
  // In a reversed direction the value grows towards negative coordinates, so the sign is flipped
  // before choosing which way to step.
  if (reverseValue()) coord = -coord;
  set_value(Mathf::Clamp01(coord < 0 ? value() - step : value() + step));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  if (!MayDrag(e) || !container()) return;
  // A drag that began off the handle keeps a zero offset, which centres the handle on the pointer.
  offset_ = {};
  RectTransform* h = handleRect.Get();
  // Uses the press position, since the pointer may have moved by the time the drag begins.
  if (h && RectTransformUtility::RectangleContainsScreenPoint(*h, e.pressPosition, e.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*h, e.pressPosition, e.pressEventCamera(), local))
      offset_ = local - h->rect().center();
  }
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!MayDrag(e)) return;
  UpdateDrag(e);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
