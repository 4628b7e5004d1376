#pragma once
// Turns its object about its own axes at a constant speed, in degrees per second, by the frame time.
#include "engine/scene/Component.h"

namespace Orv {

class RotateObject : public engine::Component {
 public:
  int xSpeed = 0, ySpeed = 0, zSpeed = 0;

  YELVO_FIELDS(RotateObject, engine::Component, xSpeed, ySpeed, zSpeed)

 protected:
  void Update() override;
};

}  // namespace Orv
