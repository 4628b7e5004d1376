#pragma once
// Draws its graphic's mesh once more, offset by effectDistance and in effectColor, beneath the graphic
// (alpha multiplied by the vertex alpha when useGraphicAlpha).
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;

  void ModifyMesh(VertexHelper& vh) const override;

  YELVO_FIELDS(Shadow, BaseMeshEffect, effectColor, effectDistance, useGraphicAlpha)

 protected:
  // Appends a tinted copy of src's vertices offset by (x, y), with its triangles.
  void AddCopy(VertexHelper& vh, const VertexHelper& src, float x, float y) const;
};
}  // namespace engine
