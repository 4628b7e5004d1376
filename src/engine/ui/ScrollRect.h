#pragma once
// A scroll area: drags move `content` inside the viewport (its own rectangle when no viewport is set),
// along the enabled directions. Positions are normalised: horizontal 0 at the left end, vertical 1 at
// the top; values beyond 0..1 are allowed and put the content past its ends. Released content keeps
// moving by inertia (velocity × decelerationRate^t) and, with Elastic movement, springs back past the ends
// (smoothing time `elasticity`); Clamped movement never leaves the ends. Every frame (late update, unscaled
// time) it moves, updates its scrollbars and, when the content or the bounds changed, invokes
// onValueChanged with the normalised position. The drag handlers are public so a parent list can forward
// drags to it; a disabled scroll area ignores them.
#include "engine/render/Geometry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Handle<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Handle<RectTransform> viewport;
  Handle<Scrollbar> horizontalScrollbar;
  Handle<Scrollbar> verticalScrollbar;
  UiEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition();
  void set_normalizedPosition(Vector2 v);
  float horizontalNormalizedPosition();
  void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition();
  void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // Content and view bounds in the view's local space, as last computed.
  const Bounds& viewBounds() const { return viewBounds_; }
  const Bounds& contentBounds() const { return contentBounds_; }

  YELVO_FIELDS(ScrollRect, Component, content, horizontal, vertical, movementType, elasticity, inertia,
               decelerationRate, scrollSensitivity, viewport, horizontalScrollbar, verticalScrollbar, onValueChanged)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void SetNormalizedPosition(float v, int axis);
  void EnsureLayoutHasRebuilt();
  void UpdateBounds();
  Bounds GetBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  void UpdateScrollbars(Vector2 offset);
  void UpdatePrevData();
  bool IsActive() const { return isActiveAndEnabled(); }
  // Follows the scrollbar fields: listens to the ones set now, stops listening to ones replaced.
  void HookScrollbars();
  void UnhookScrollbars();

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  bool hasRebuiltLayout_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  bool havePrev_ = false;
  Handle<Scrollbar> hookedH_, hookedV_;
};

}  // namespace engine
