#pragma once
// Drag-to-turn of a 3D model: a press that lands on the model (a ray from RayCamera through the pointer
// hitting its box collider) arms the turn; while armed, a one-finger move turns the model in its own
// space about its up axis by minus the horizontal pointer movement; the release disarms it. Does nothing
// without a camera.
//
// The press is tested with a ray cast from the camera through the pointer against the colliders of the
// scene; a hit on a collider of this object arms the turn (the dress-up screen gives its model a box).
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

class RotateModel : public engine::Component {
 public:
  // The input axis "Mouse X" reads the pointer movement in pixels scaled by this sensitivity.
  static constexpr float kMouseXSensitivity = 0.1f;

  // Whether the ray meets a collider of this object.
  bool HitsCollider(const engine::Ray& ray) const;

  float RotateSpeed = 100;
  bool canRotate = false;
  engine::Handle<engine::Camera> RayCamera;

  YELVO_FIELDS(RotateModel, engine::Component, RotateSpeed, RayCamera)

 protected:
  void Update() override;
};
