#pragma once
// Drives a two-axis light sweep into "_Speed_X" and "_Speed_Y": the fixed speed_XY with AniOrCurve
// (a value the object's own animation may move), otherwise Curve_X and Curve_Y at the time since the
// game started, while Curve_X has keys. Written on every fixed physics step. `speed` is kept for the
// layouts.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Orv {

class MoveLightControl3 : public engine::Component {
 public:
  bool AniOrCurve = false;
  engine::Vector2 speed_XY;
  engine::Handle<engine::Image> image;
  engine::AnimationCurve Curve_X;
  engine::AnimationCurve Curve_Y;
  std::string speed = "_Speed_x";

  YELVO_FIELDS(MoveLightControl3, engine::Component, AniOrCurve, speed_XY, image, Curve_X, Curve_Y, speed)

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Orv
