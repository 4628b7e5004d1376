#pragma once
// A value between minValue and maxValue (clamped, rounded with wholeNumbers) shown by the fill
// rectangle's anchors (or a filled image's amount) and the handle's anchors; pressing or dragging in the
// bar sets it. onValueChanged gets each new value set through set_value.
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  UiEvent<float> onValueChanged;

  float minValue() const { return minValue_; }
  void set_minValue(float v);
  float maxValue() const { return maxValue_; }
  void set_maxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void set_wholeNumbers(bool on);
  float value() const;
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void set_normalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  // Re-applies the value to the fill and handle.
  void UpdateVisuals();

  YELVO_NAMED_FIELDS(Slider, Selectable, (fillRect, fillRect), (handleRect, handleRect), (direction, direction),
                     (minValue, minValue_), (maxValue, maxValue_), (wholeNumbers, wholeNumbers_), (value, value_),
                     (onValueChanged, onValueChanged))

 protected:
  void OnEnable() override;

 private:
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reverseValue() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  bool MayDrag(const PointerEventData& e) const;
  float ClampValue(float v) const;
  void Set(float v, bool sendCallback);
  void UpdateDrag(const PointerEventData& e, const Camera* cam);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Vector2 offset_;
};

}  // namespace engine
