#pragma once
// Turns a transform about a world point and a world axis: the position swings round the point and the
// world rotation turns by the same amount.
#include "engine/scene/MathTypes.h"
#include "engine/scene/Transform.h"

inline void RotateAroundPoint(engine::Transform& t, engine::Vector3 point, engine::Vector3 axis, float degrees) {
  const engine::Quaternion q = engine::Quaternion::AngleAxis(degrees, axis);
  t.set_position(point + q * (t.position() - point));
  t.set_rotation(q * t.rotation());
}
