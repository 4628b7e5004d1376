#pragma once
// Components on a graphic's object or its ancestors that can refuse a raycast hit at a screen point:
// masks (outside their rectangle), canvas groups (not blocking raycasts). Graphic::Raycast asks each.
#include "engine/scene/MathTypes.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
