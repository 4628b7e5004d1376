#pragma once
// Clips the graphics below it to its own rectangle (no graphic needed) and refuses raycasts outside it.
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectMask2D : public Component, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
  // The clipping rectangle in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  YELVO_NO_FIELDS(RectMask2D, Component)
};

}  // namespace engine
