/*
 * Recolours a mesh in two passes: the first finds its lowest and highest vertex, the second turns
 * each vertex height into a fraction from 0 to 1 and blends the two end colours by it.
 */
#include "ui/GradientEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orv {
namespace {
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Channel by channel as 8-bit colours interpolate: the result is cut to a whole byte.
float LerpByte(float from, float to, float t) {
  // Halfway from 0 to 1 gives 127.5, cut to 127, so the channel becomes about 0.498 rather than
  // 0.5.
  const float a = ToByte(from), b = ToByte(to);
  return static_cast<float>(static_cast<uint8_t>(a + (b - a) * t)) / 255.0f;
}
}  // namespace

void GradientEffect::ModifyMesh(engine::VertexHelper& vh) const {
  if (vh.verts.empty()) return;
  // Starting from a real vertex, not from 0, keeps the range right for a mesh wholly above or
  // below the origin.
  float lowest = vh.verts.front().position.y, highest = lowest;
  for (const engine::UIVertex& v : vh.verts) {
    lowest = std::min(lowest, v.position.y);
    highest = std::max(highest, v.position.y);
  }
  const float height = highest - lowest;
  for (engine::UIVertex& v : vh.verts) {
    const float t = height > 0 ? std::clamp((v.position.y - lowest) / height, 0.0f, 1.0f) : 0.0f;
    v.color = {LerpByte(bottomColor.r, topColor.r, t), LerpByte(bottomColor.g, topColor.g, t),
               LerpByte(bottomColor.b, topColor.b, t), LerpByte(bottomColor.a, topColor.a, t)};
  }
}

}  // namespace Orv
