#pragma once
// Hit-tests the graphics of the canvas on its own object (those whose nearest canvas it is): active,
// enabled raycast targets whose rectangle contains the point as seen by the canvas's camera and that
// every mask and canvas group above lets through, nearest (highest draw depth) first. Graphics facing
// away from the camera are skipped unless ignoreReversedGraphics is off.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
 public:
  bool ignoreReversedGraphics = true;

  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;
  const Object* rootKey() const override;
  Canvas* canvas() const;

  YELVO_FIELDS(GraphicRaycaster, BaseRaycaster, ignoreReversedGraphics)
};

}  // namespace engine
