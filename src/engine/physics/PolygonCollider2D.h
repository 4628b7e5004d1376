#pragma once
// A 2D polygon collider: its points in the object's local space (plus offset), on the object's layer.
// Enabled colliders of active objects take part in Physics2D's queries, in the order they were enabled.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class PolygonCollider2D : public Component {
 public:
  std::vector<Vector2> points;
  Vector2 offset{0, 0};

  // Whether a world point lies inside the polygon (even-odd rule; the points in local space).
  bool OverlapPoint(Vector2 world) const;
  // The points (plus offset) in world space, in order.
  std::vector<Vector2> WorldPoints() const;

  // The enabled colliders in the order they were enabled (the queries' order).
  static const std::vector<Handle<PolygonCollider2D>>& EnabledColliders();

  YELVO_FIELDS(PolygonCollider2D, Component, points, offset)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

void RegisterPhysics();

}  // namespace engine
