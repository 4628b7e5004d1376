#pragma once
// 2D physics queries over the enabled polygon colliders.
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Physics2D {
 public:
  // Fills `results` (its size is the buffer: colliders beyond it are not seen) with the enabled
  // colliders on layers of `layerMask` that contain the point, in the order they were enabled; returns
  // how many it filled.
  static int OverlapPointNonAlloc(Vector2 point, std::vector<PolygonCollider2D*>& results, int layerMask = -1);
};

}  // namespace engine
