#pragma once
// What the UI shaders mean to the renderer. A graphic without a material of its own draws with the
// default UI material; a material of its own multiplies the graphic's colours by its "_Color" (white
// unless set: the press highlight "BtnHightLIght" warms a button this way). Besides the spotlight
// shaders (engine/render/SpotlightShader.h) the renderer knows:
//   "UI/UIGray"  the greyed look of a locked or unaffordable offer: pictures and colours drawn in their
//                luminance (0.299 r + 0.587 g + 0.114 b), alpha kept.
#include <cstddef>
#include <cstdint>

#include "engine/scene/MathTypes.h"

namespace engine::uishader {

inline constexpr const char* kGrey = "UI/UIGray";

inline float Luminance(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

inline Color Grey(Color c) {
  const float y = Luminance(c.r, c.g, c.b);
  return {y, y, y, c.a};
}

// RGBA pixels in their luminance, alpha kept; `out` may be `in`.
inline void GreyPixels(const uint8_t* in, uint8_t* out, size_t pixels) {
  for (size_t i = 0; i < pixels * 4; i += 4) {
    // Weights in 1/1024ths (306 + 601 + 117 = 1024), rounded.
    const unsigned y = (306u * in[i] + 601u * in[i + 1] + 117u * in[i + 2] + 512u) >> 10;
    const auto v = static_cast<uint8_t>(y > 255 ? 255 : y);
    out[i] = out[i + 1] = out[i + 2] = v;
    out[i + 3] = in[i + 3];
  }
}

}  // namespace engine::uishader
