#pragma once
// An Image that produces an empty mesh: it keeps the Image's settings and its rectangle as a touch
// target, and draws nothing.
#include "engine/ui/Image.h"

namespace Orv {

class TransRectImage : public engine::Image {
 public:
  void PopulateMesh(engine::VertexHelper& vh) const override { vh.Clear(); }
  YELVO_NO_FIELDS(TransRectImage, engine::Image)
};

}  // namespace Orv
