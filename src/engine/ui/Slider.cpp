/*
 * Holds a number within a range and shows it through the anchors of the fill and the handle, or
 * through the fill amount of a filled image. Changes go through Set, which clamps, redraws and
 * optionally notifies. Pointer input is turned into a 0..1 fraction of the bar by UpdateDrag and
 * then mapped onto the range. OnPointerDown sets offset_ for the drags that follow it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value into range without notifying. Set returns early when nothing changes,
  // hence the separate redraw after it.
  Set(value_, false);
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  float c = Mathf::Clamp(v, minValue_, maxValue_);
  // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  if (wholeNumbers_) c = std::nearbyint(c);
  return c;
}

float Slider::value() const { return wholeNumbers_ ? std::nearbyint(value_) : value_; }

void Slider::set_minValue(float v) {
  if (minValue_ == v) return;
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_maxValue(float v) {
  if (maxValue_ == v) return;
  maxValue_ = v;
  Set(value_, true);
  // Needed even when the value stays the same, because its place in the range moves: 5 is at 0.5
  // of 0..10 but at 0.25 of 0..20.
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool on) {
  if (wholeNumbers_ == on) return;
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range has no meaningful fraction, so it reads as 0.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::set_normalizedValue(float v) { set_value(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float input, bool sendCallback) {
  float v = ClampValue(input);
  // Compares after clamping, so asking for 12 when the value already sits at a maximum of 10 is
  // silent.
  if (value_ == v) return;
  value_ = v;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  int a = axis();
  float nv = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    Image* img = fill->gameObject().GetComponent<Image>();
    // A filled image keeps its full anchors and shows the value by its amount alone. Otherwise the
    // anchors do it: 0.3 spans 0 to 0.3, or 0.7 to 1 when reversed.
    if (img && img->type == Image::Type::Filled) {
      img->set_fillAmount(nv);
    } else if (reverseValue()) {
      Axis(mn, a) = 1 - nv;
    } else {
      Axis(mx, a) = nv;
    }
    fill->set_anchorMin(mn);
    fill->set_anchorMax(mx);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    // Both anchors meet at one point along the axis, while across it they still span the whole
    // parent.
    Axis(mn, a) = Axis(mx, a) = reverseValue() ? 1 - nv : nv;
    handle->set_anchorMin(mn);
    handle->set_anchorMax(mx);
  }
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == InputButton::Left;
}

// Measures against the handle's parent, or the fill's parent when there is no usable handle. On a
// 200 wide bar, 50 from the left is 0.25, or 0.75 when reversed; over a range of 0..10 these set
// 2.5 and 7.5.
void Slider::UpdateDrag(const PointerEventData& e, const Camera* cam) {
  RectTransform* clickRect = nullptr;
  if (RectTransform* h = handleRect.Get()) clickRect = dynamic_cast<RectTransform*>(h->parent());
  if (!clickRect)
    if (RectTransform* f = fillRect.Get()) clickRect = dynamic_cast<RectTransform*>(f->parent());
  if (!clickRect) return;
  int a = axis();
  Rect r = clickRect->rect();
  float size = a == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, e.position, cam, local)) return;
  local = local - r.min();
  float v = Mathf::Clamp01(AxisOf(local - offset_, a) / size);
  set_normalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  // Cleared before the branch, since UpdateDrag subtracts it and a press beside the handle must
  // not use the previous grab.
  offset_ = {};
  RectTransform* h = handleRect.Get();
  // A press on the handle only remembers the grabbed point and leaves the value alone; a press
  // elsewhere jumps straight to the pointer.
  if (h && RectTransformUtility::RectangleContainsScreenPoint(*h, e.position, e.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*h, e.position, e.pressEventCamera(), local)) offset_ = local;
  } else {
    UpdateDrag(e, e.pressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!MayDrag(e)) return;
  UpdateDrag(e, e.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
