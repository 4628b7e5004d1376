#pragma once
// A handle sliding in its parent rectangle: `size` is the handle's share of the track, `value` its
// position (0..1; numberOfSteps > 1 snaps the value read). Dragging the handle or pressing the track sets
// it; a scroll area sets it without clamping while its content is pulled past the ends.
#include "engine/ui/Selectable.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  UiEvent<float> onValueChanged;

  float value() const;
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void set_size(float s);
  int numberOfSteps() const { return numberOfSteps_; }
  void set_numberOfSteps(int n);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void UpdateVisuals();

  YELVO_NAMED_FIELDS(Scrollbar, Selectable, (handleRect, handleRect), (direction, direction), (value, value_),
                     (size, size_), (numberOfSteps, numberOfSteps_), (onValueChanged, onValueChanged))

 protected:
  void OnEnable() override;

 private:
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reverseValue() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  RectTransform* container() const;
  bool MayDrag(const PointerEventData& e) const;
  void Set(float v, bool sendCallback);
  void UpdateDrag(const PointerEventData& e);

  float value_ = 0;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
  Vector2 offset_;
};

}  // namespace engine
