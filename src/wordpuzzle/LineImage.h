#pragma once
// One straight segment of the swipe line: a strip laid from one wheel letter towards the next selected
// letter or the finger. The wheel makes one per letter, places it and shows it; the strip knows only
// how to point and size itself.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class LineImage : public engine::Component {
 public:
  engine::Handle<engine::Image> ImageLine;

  // Lays the strip from A towards B: at A's local place, turned so that its downward axis points at B,
  // 25 wide and 38 shorter than the distance between the two centres (at least 1).
  void DrawLine(engine::Transform& a, engine::Transform& b);
  // Signed angle (degrees, counter-clockwise positive) from the direction A -> B (world space) to
  // straight down.
  static float GetAngle(const engine::Transform& a, const engine::Transform& b);

  static constexpr float kWidth = 25.0f;
  static constexpr float kShortening = 38.0f;

  YELVO_FIELDS(LineImage, engine::Component, ImageLine)
};
