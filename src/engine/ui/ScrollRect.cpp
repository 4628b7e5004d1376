/*
 * Scrolls a content rectangle inside a view by drag, wheel, scrollbar or code, with optional
 * elastic or clamped edges and inertia. Input handlers move the content at once; LateUpdate then
 * springs it back or lets it glide, measures drag velocity, and on a change updates the scrollbars
 * and raises onValueChanged. Decisions rest on viewBounds_ and contentBounds_, both in the view's
 * local space, so UpdateBounds has to run before offsets or normalized positions are computed.
 * Scrollbars feed back through SetNormalizedPosition, which ignores tiny differences.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
float& Axis3(Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far past the view an over-stretched drag shows: it resists more the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  float s = overStretching < 0 ? -1.0f : 1.0f;
  // In a view of 100, a pull of 100 shows 100 * (1 - 1 / 1.55), about 35.5; the result approaches
  // the view size without reaching it.
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * s;
}

// Widens bounds smaller than the view to the view's size, so short content has nothing hidden to
// scroll to. The pivot decides where the room goes: content 40 high in a view of 100 with pivot y
// 1 has its centre lowered by 60 * 0.5 = 30, which keeps its top edge in place.
void AdjustBounds(const Bounds& view, Vector2 pivot, Vector3& size, Vector3& pos) {
  Vector3 excess = view.size() - size;
  if (excess.x > 0) {
    pos.x -= excess.x * (pivot.x - 0.5f);
    size.x = view.size().x;
  }
  if (excess.y > 0) {
    pos.y -= excess.y * (pivot.y - 0.5f);
    size.y = view.size().y;
  }
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return rectTransform();
}

void ScrollRect::OnEnable() { HookScrollbars(); }

// Clearing hasRebuiltLayout_ makes the next enabled period rebuild the layout once before it
// measures.
void ScrollRect::OnDisable() {
  UnhookScrollbars();
  dragging_ = false;
  scrolling_ = false;
  hasRebuiltLayout_ = false;
  velocity_ = {};
}

void ScrollRect::Start() {
  HookScrollbars();
  UpdateBounds();
  UpdateScrollbars({});
  // Taken last as the baseline, so the first LateUpdate raises onValueChanged only if something
  // has changed since.
  UpdatePrevData();
}

// Cheap enough for each LateUpdate: scrollbars already hooked are left alone. If either field now
// names another scrollbar, both are unhooked first, so the old one no longer drives this view.
void ScrollRect::HookScrollbars() {
  if (hookedH_ != horizontalScrollbar || hookedV_ != verticalScrollbar) UnhookScrollbars();
  if (Scrollbar* h = horizontalScrollbar.Get(); h && !hookedH_.Get()) {
    h->onValueChanged.AddListener(Callback<void(float)>::Owned(this, "ScrollRect.horizontal", [this](float v) {
      SetNormalizedPosition(v, 0);
    }));
    hookedH_ = horizontalScrollbar;
  }
  if (Scrollbar* v = verticalScrollbar.Get(); v && !hookedV_.Get()) {
    v->onValueChanged.AddListener(Callback<void(float)>::Owned(this, "ScrollRect.vertical", [this](float x) {
      SetNormalizedPosition(x, 1);
    }));
    hookedV_ = verticalScrollbar;
  }
}

// The callbacks carry no body, as owner and name identify the listener; the names must match those
// in HookScrollbars.
void ScrollRect::UnhookScrollbars() {
  if (Scrollbar* h = hookedH_.Get())
    h->onValueChanged.RemoveListener(Callback<void(float)>::Owned(this, "ScrollRect.horizontal", nullptr));
  if (Scrollbar* v = hookedV_.Get())
    v->onValueChanged.RemoveListener(Callback<void(float)>::Owned(this, "ScrollRect.vertical", nullptr));
  hookedH_ = {};
  hookedV_ = {};
}

void ScrollRect::EnsureLayoutHasRebuilt() {
  if (hasRebuiltLayout_) return;
  // Set before the call, so a nested call during the canvas update returns at once.
  hasRebuiltLayout_ = true;
  Canvas::ForceUpdateCanvases();
}

// All four corners are converted, because content that is rotated against the view needs the box
// around them.
Bounds ScrollRect::GetBounds() const {
  RectTransform* c = content.Get();
  RectTransform* v = viewRect();
  if (!c || !v) return {};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Matrix4x4 toView = v->worldToLocalMatrix();
  Bounds b(toView.MultiplyPoint(corners[0]), {});
  for (int i = 1; i < 4; ++i) b.Encapsulate(toView.MultiplyPoint(corners[i]));
  return b;
}

void ScrollRect::UpdateBounds() {
  RectTransform* v = viewRect();
  Rect vr = v ? v->rect() : Rect{};
  viewBounds_ = Bounds({vr.center().x, vr.center().y, 0}, {vr.width, vr.height, 0});
  contentBounds_ = GetBounds();
  RectTransform* c = content.Get();
  if (!c) return;
  Vector3 size = contentBounds_.size(), pos = contentBounds_.center;
  AdjustBounds(viewBounds_, c->pivot(), size, pos);
  contentBounds_ = Bounds(pos, size);
}

// Gives the correction that brings the content back to the view's edges after a move by delta.
// With the view at 0 to 100 and content at 0 to 300, a delta of 20 leaves a gap on the left, so
// offset.x is -20. An axis that is switched off stays 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector3 mn = contentBounds_.min(), mx = contentBounds_.max();
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOffset = viewBounds_.max().x - mx.x;
    float minOffset = viewBounds_.min().x - mn.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOffset = viewBounds_.max().y - mx.y;
    float minOffset = viewBounds_.min().y - mn.y;
    // The top edge is tested first here, as the left one is above, so it wins if both edges are
    // off.
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  // An axis that is switched off keeps its position, so callers may pass a full target.
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) {
    c->set_anchoredPosition(p);
    UpdateBounds();
  }
}

// 0 means the left edges meet, 1 the right ones. Content 300 wide in a view of 100, with 50 hidden
// on the left, gives 50 / 200 = 0.25. Content that fits would divide by zero or less, so it yields
// just 0 or 1.
float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
  if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
  return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

// Counted from the bottom, so 1 shows the top of the content.
float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
  if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
  return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::set_normalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float hidden = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
  // With 200 hidden and the view starting at 0, value 0.25 puts the content's lower edge at -50.
  // The content then moves by the difference from its present edge.
  float contentMin = AxisOf(viewBounds_.min(), axis) - value * hidden;
  Vector3 local = c->localPosition();
  float newLocal = AxisOf(local, axis) + contentMin - AxisOf(contentBounds_.min(), axis);
  // A move also clears the velocity, so without this threshold a scrollbar echoing the current
  // position would stop a glide.
  if (std::fabs(AxisOf(local, axis) - newLocal) > 0.01f) {
    Axis3(local, axis) = newLocal;
    c->set_localPosition(local);
    Axis(velocity_, axis) = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  // A press alone stops gliding content, even if no drag follows.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != InputButton::Left || !IsActive() || !viewRect()) return;
  UpdateBounds();
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  if (RectTransform* c = content.Get()) contentStartPosition_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != InputButton::Left || !IsActive() || !viewRect() || !content.Get()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  // Measured from where the drag began and not from the last event, so rounding does not build up.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  // The target now sits at the edge, and elastic movement gives part of the pull back: with a view
  // of 100 and an offset of -100, subtracting about -35.5 leaves the content 35.5 past the edge.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x = position.x - RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y = position.y - RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive() || !content.Get()) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y *= -1;  // a wheel turned up moves the content down
  if (vertical && !horizontal) {
    // With one axis enabled the stronger wheel direction drives it, so a sideways wheel still
    // scrolls a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (e.IsScrolling()) scrolling_ = true;
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Only clamped movement is held at the edge here; an elastic overshoot is pulled back in
  // LateUpdate.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  HookScrollbars();
  RectTransform* c = content.Get();
  if (!c) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  // A zero delta asks how far the content is already out of place.
  Vector2 offset = CalculateOffset({});
  if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
        float speed = Axis(velocity_, axis);
        // A wheel step this frame triples the smoothing time, which softens the pull back.
        float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
        Axis(position, axis) = Mathf::SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis), speed, smooth, dt);
        // Cutting off slow speeds lets the motion come to rest.
        if (std::fabs(speed) < 1) speed = 0;
        Axis(velocity_, axis) = speed;
      } else if (inertia) {
        // The power of dt makes the decay independent of frame rate: a rate of 0.1 leaves a tenth
        // of the speed after one second, whatever the number of frames.
        Axis(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(Axis(velocity_, axis)) < 1) Axis(velocity_, axis) = 0;
        Axis(position, axis) += Axis(velocity_, axis) * dt;
      } else {
        Axis(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Checked after both axes have moved, so a glide stops at the edge.
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Smooths the speed that inertia carries on after release: at dt 0.02 it takes 20% of the new
    // value, and from 0.1 on all of it.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  if (!havePrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      c->anchoredPosition() != prevPosition_) {
    UpdateScrollbars(offset);
    onValueChanged.Invoke(normalizedPosition());
    // Comes after the scrollbars and listeners, so a move they make becomes part of the baseline
    // and is not reported again next frame.
    UpdatePrevData();
  }
  scrolling_ = false;
}

// The handle shows the visible share: a view of 100 over content of 400 gives 0.25, and 20 of
// overstretch shrinks it to 80 / 400 = 0.2.
void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (Scrollbar* h = horizontalScrollbar.Get()) {
    float cs = contentBounds_.size().x;
    h->set_size(cs > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / cs) : 1.0f);
    h->set_value(horizontalNormalizedPosition());
  }
  if (Scrollbar* v = verticalScrollbar.Get()) {
    float cs = contentBounds_.size().y;
    v->set_size(cs > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / cs) : 1.0f);
    v->set_value(verticalNormalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  havePrev_ = true;
}

}  // namespace engine
