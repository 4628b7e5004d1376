#pragma once
// A vertical colour gradient over the graphic's mesh: each vertex takes the colour between
// bottomColor at the lowest vertex and topColor at the highest, by its height, in 8-bit channels
// (replacing the vertex colour, not tinting it). An empty mesh is left alone; a mesh without height
// (every vertex at one height) takes bottomColor rather than dividing by zero.
#include "engine/ui/BaseMeshEffect.h"

namespace Orv {

class GradientEffect : public engine::BaseMeshEffect {
 public:
  engine::Color topColor = engine::Color::white();
  engine::Color bottomColor{0, 0, 0, 1};

  void ModifyMesh(engine::VertexHelper& vh) const override;

  YELVO_FIELDS(GradientEffect, engine::BaseMeshEffect, topColor, bottomColor)
};

}  // namespace Orv
