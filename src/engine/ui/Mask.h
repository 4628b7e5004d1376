#pragma once
// Clips the graphics below it to the shape of the graphic on its own object (drawn unless
// showMaskGraphic is off) and refuses raycasts outside its rectangle. The renderer clips to the mask's
// rectangle.
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Graphic;

class Mask : public Component, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic = true;

  Graphic* graphic() const;
  // Active, enabled and with a graphic to mask by.
  bool MaskEnabled() const;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  YELVO_FIELDS(Mask, Component, showMaskGraphic)
};

}  // namespace engine
