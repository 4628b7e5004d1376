#pragma once
// Components that change the mesh of the graphic on their object (shadows, outlines, gradients). They
// run in component order after the graphic has filled the mesh, only while enabled.
#include "engine/scene/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(VertexHelper& vh) const = 0;
  Graphic* graphic() const;
  YELVO_NO_FIELDS(BaseMeshEffect, Component)
};

}  // namespace engine
