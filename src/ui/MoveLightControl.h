#pragma once
// Drives a light sweep: writes speed_x into the image material's "_Speed_x" whenever it changes (a
// speed of 0 is therefore never written). The image is the one on this object, taken at start.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Orv {

class MoveLightControl : public engine::Component {
 public:
  float speed_x = 0;
  engine::Handle<engine::Image> image;
  float lastSpeed = 0;

  YELVO_FIELDS(MoveLightControl, engine::Component, speed_x, image, lastSpeed)

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Orv
