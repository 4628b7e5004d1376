/*
 * Turns the object by speed times frame time, independent of frame rate: zSpeed 90 over a 0.02
 * second frame gives 1.8 degrees.
 */
#include "ui/RotateObject.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace Orv {

void RotateObject::Update() {
  const float dt = engine::Time::deltaTime();
  transform().Rotate(engine::Vector3{static_cast<float>(xSpeed), static_cast<float>(ySpeed), static_cast<float>(zSpeed)} * dt);
}

}  // namespace Orv
