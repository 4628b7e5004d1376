#pragma once
// The brightness of a sprite's opaque pixels, read from its picture file: their mean (how a text written
// over it reads) and their spread (a drawing has light and dark parts, a plain block or disc has one
// tone). -1 when the sprite or its picture is missing or it has no opaque pixel.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/MathTypes.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace yelvo::test {

inline std::vector<float> OpaqueLuminances(const std::string& sprite) {
  std::vector<float> out;
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(sprite);
  if (!info) return out;
  const auto tex = engine::Texture2D::FromFile(info->texture);
  if (!tex) return out;
  for (int y = 0; y < tex->height; ++y)
    for (int x = 0; x < tex->width; ++x)
      if (const engine::Color32 c = tex->GetPixel32(x, y); c.a >= 200)
        out.push_back((0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f);
  return out;
}

inline float SpriteLuminance(const std::string& sprite) {
  const std::vector<float> l = OpaqueLuminances(sprite);
  if (l.empty()) return -1;
  double sum = 0;
  for (float v : l) sum += v;
  return static_cast<float>(sum / static_cast<double>(l.size()));
}

// The gap between the darkest and the lightest tenth of the opaque pixels.
inline float SpriteLuminanceSpread(const std::string& sprite) {
  std::vector<float> l = OpaqueLuminances(sprite);
  if (l.empty()) return -1;
  std::sort(l.begin(), l.end());
  return l[l.size() * 9 / 10] - l[l.size() / 10];
}

// The mean colour of a sprite's opaque pixels (opaque black when the sprite or its picture is missing or it
// has no opaque pixel): the ground a text written over it stands on.
inline engine::Color SpriteMeanColour(const std::string& sprite) {
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(sprite);
  const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
  double sum[3] = {0, 0, 0};
  long n = 0;
  for (int y = 0; tex && y < tex->height; ++y)
    for (int x = 0; x < tex->width; ++x)
      if (const engine::Color32 c = tex->GetPixel32(x, y); c.a >= 200) sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, ++n;
  if (n == 0) return {0, 0, 0, 1};
  auto mean = [&](int i) { return static_cast<float>(sum[i] / static_cast<double>(n) / 255.0); };
  return {mean(0), mean(1), mean(2), 1};
}

// The ground a tinted image draws: its tint times its picture's mean colour.
inline engine::Color TintedGround(const std::string& sprite, engine::Color tint) {
  const engine::Color m = SpriteMeanColour(sprite);
  return {m.r * tint.r, m.g * tint.g, m.b * tint.b, 1};
}

// The contrast ratio of two colours by their relative luminance (1 for the same colour, 21 for black on
// white); a text reads at 4.5 or more, a large one at 3.
inline float ContrastRatio(engine::Color a, engine::Color b) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  auto lum = [&](engine::Color c) { return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b); };
  const float x = lum(a), y = lum(b);
  return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

// How well a label stands out on its ground: its own colour's contrast, or its rim's, when it wears an
// opaque rim wide enough to carry it (a one-pixel rim round a light label on a light ground leaves the
// label faint). A text reads at 4.5 or more, a large one at 3.
inline float LabelContrast(const engine::Text& label, engine::Color ground) {
  float best = ContrastRatio(label.color, ground);
  for (const engine::Outline* rim : label.gameObject().GetComponents<engine::Outline>())
    if (rim->enabled() && rim->effectColor.a >= 0.99f && std::abs(rim->effectDistance.x) >= 2 &&
        std::abs(rim->effectDistance.y) >= 2)
      best = std::max(best, ContrastRatio(rim->effectColor, ground));
  return best;
}

}  // namespace yelvo::test
