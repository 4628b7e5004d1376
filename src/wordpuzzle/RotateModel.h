#pragma once
// Drag-to-turn of a 3D model: a press that lands on the model (a ray from RayCamera through the pointer
// hitting its box collider) arms the turn; while armed, a one-finger move turns the model in its own
// space about its up axis by minus the horizontal pointer movement; the release disarms it. Does nothing
// without a camera.
//
// The engine has no physics queries yet, so the model's box collider is kept here (centre and size in
// the object's own space, like a box collider's); a size of zero is no collider, which no ray hits.
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

class RotateModel : public engine::Component {
 public:
  // The input axis "Mouse X" reads the pointer movement in pixels scaled by this sensitivity.
  static constexpr float kMouseXSensitivity = 0.1f;

  // Whether the ray meets the model's box collider in front of its origin.
  bool HitsCollider(const engine::Ray& ray) const;

  float RotateSpeed = 100;
  bool canRotate = false;
  engine::Handle<engine::Camera> RayCamera;
  engine::Vector3 colliderCenter;
  engine::Vector3 colliderSize;

  YELVO_FIELDS(RotateModel, engine::Component, RotateSpeed, RayCamera, colliderCenter, colliderSize)

 protected:
  void Update() override;
};
