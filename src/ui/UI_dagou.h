#pragma once
// Draws the tick mark: writes (speed_XY.x, speed_XY.y, 0, 0) into the material parameter named by
// `speed` and ClipN into "_Clip" on every fixed physics step.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Orv {

class UI_dagou : public engine::Component {
 public:
  engine::Vector2 speed_XY;
  float ClipN = 1;
  engine::Handle<engine::Image> image;
  std::string speed = "_Speed_x";

  YELVO_FIELDS(UI_dagou, engine::Component, speed_XY, ClipN, image, speed)

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Orv
