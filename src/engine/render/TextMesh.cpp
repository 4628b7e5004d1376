#include "engine/render/TextMesh.h"

namespace engine {

Bounds TextMesh::LocalBounds() const {
  const float h = LineHeight();
  const float w = 0.6f * h * static_cast<float>(text.size());
  return Bounds({0, 0, 0}, {w, h, 0});
}

}  // namespace engine
