#pragma once
// Drives a light sweep along a curve: every frame while Curve_X has keys, the material parameter named
// by `speed` takes Curve_X at the time since the game started. speed_x is kept for the layouts only.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Orv {

class MoveLightControl2 : public engine::Component {
 public:
  float speed_x = 0;
  engine::Handle<engine::Image> image;
  engine::AnimationCurve Curve_X;
  std::string speed = "_Speed_x";

  YELVO_FIELDS(MoveLightControl2, engine::Component, speed_x, image, Curve_X, speed)

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Orv
