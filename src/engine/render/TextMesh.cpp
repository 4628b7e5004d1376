#include "engine/render/TextMesh.h"

#include "engine/ui/FontLibrary.h"

namespace engine {

namespace {
constexpr int kMeasureSize = 100;  // pixels per em the run is measured at, then scaled to the line
}  // namespace

Bounds TextMesh::LocalBounds() const {
  const float h = LineHeight();
  // The face and style the window renderer draws the run with (FontLibrary's default face).
  const float run = static_cast<float>(FontLibrary::MeasureWidth("", kMeasureSize, bold, false, text));
  return Bounds({0, 0, 0}, {run / kMeasureSize * h, h, 0});
}

}  // namespace engine
