#pragma once
// 2D physics queries over the enabled polygon and circle colliders (polygons first, each kind in the
// order it was enabled), and the contact step of trigger circles.
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Component;

struct RaycastHit2D {
  Component* collider = nullptr;  // a PolygonCollider2D or a CircleCollider2D
  Vector2 point{};
  float distance = 0;
};

class Physics2D {
 public:
  // Fills `results` (its size is the buffer: colliders beyond it are not seen) with the enabled
  // colliders on layers of `layerMask` that contain the point, in the order they were enabled; returns
  // how many it filled.
  static int OverlapPointNonAlloc(Vector2 point, std::vector<PolygonCollider2D*>& results, int layerMask = -1);
  // The colliders (polygons and circles) on layers of `layerMask` that the circle touches, up to the
  // buffer's size.
  static int OverlapCircleNonAlloc(Vector2 center, float radius, std::vector<Component*>& results,
                                   int layerMask = -1);
  // The colliders the ray from `origin` along `direction` meets within `distance`, nearest first, up to
  // the buffer's size; a ray starting inside a collider meets it at distance 0.
  static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results, float distance,
                             int layerMask = -1);
  // Compares what each enabled trigger circle touches with the last step and tells the Trigger2DReceiver
  // components of its object of every contact that began (enter) or ended (exit).
  static void UpdateTriggers();
  // The collider's object layer, or -1 for another component.
  static int LayerOf(const Component& collider);
};

}  // namespace engine
