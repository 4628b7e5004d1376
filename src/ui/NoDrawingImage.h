#pragma once
// An invisible touch target: a graphic that draws nothing but keeps its rectangle for the UI's
// raycasts (buttons over art drawn elsewhere, blockers).
#include "engine/ui/Graphic.h"

namespace Orv {

class NoDrawingImage : public engine::Graphic {
 public:
  void PopulateMesh(engine::VertexHelper& vh) const override { vh.Clear(); }
  YELVO_NO_FIELDS(NoDrawingImage, engine::Graphic)
};

}  // namespace Orv
