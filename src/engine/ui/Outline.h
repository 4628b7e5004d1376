#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

// Four shadows, at (±x, ±y), drawn beneath the graphic.
class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& vh) const override;
  YELVO_NO_FIELDS(Outline, Shadow)
};

}  // namespace engine
