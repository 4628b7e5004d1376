#pragma once
// A texture drawn in a rectangle through uvRect (video frames, captures, render textures).
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void SetNativeSize() override;
  void PopulateMesh(VertexHelper& vh) const override;

  YELVO_FIELDS(RawImage, Graphic, uvRect)
};

}  // namespace engine
