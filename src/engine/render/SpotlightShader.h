#pragma once
// The darkening with a hole that the tutorial's spotlight draws. A graphic whose material has one of
// these shaders is drawn in its colour everywhere in its rectangle except a hole, all in the root
// canvas's local units:
//   "_Center"        x, y: the hole's centre
//   "_Silder"        x, y: the hole's resting width and height (what stays open once it has closed in)
//   "_RectangleSize" x, y: added to the resting size while a rectangular hole closes in
//   "_Radius"        added to half the larger resting side: a circular hole's radius
// The story curtain's iris uses the same drawing with one parameter of its own: its "_Silder" is a
// float, the round opening's radius (0 = shut, the whole rectangle drawn).
#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine::spotlight {

inline constexpr const char* kCircleShader = "UI/Spotlight Circle";
inline constexpr const char* kRectShader = "UI/Spotlight Rect";
inline constexpr const char* kCenter = "_Center";
inline constexpr const char* kSilder = "_Silder";
inline constexpr const char* kRectangleSize = "_RectangleSize";
inline constexpr const char* kRadius = "_Radius";
inline constexpr const char* kIrisShader = "UI/Curtain Iris";

// The hole a material of these shaders cuts, in the root canvas's local units: a circle of `radius`
// or a rectangle of half-sizes `half`, around `center`.
struct Hole {
  bool round = true;
  Vector2 center{};
  float radius = 0;
  Vector2 half{};
  bool Contains(Vector2 p) const {
    const float dx = p.x - center.x, dy = p.y - center.y;
    if (round) return radius > 0 && dx * dx + dy * dy < radius * radius;
    return std::abs(dx) < half.x && std::abs(dy) < half.y;
  }
};

inline Hole HoleOf(const Material& m) {
  const std::string& shader = m.shader().name();
  const Vector4 c = m.GetVector(kCenter);
  const Vector4 rest = m.GetVector(kSilder);
  Hole h;
  h.center = {c.x, c.y};
  if (shader == kIrisShader) {
    h.radius = std::max(0.0f, m.GetFloat(kSilder));
  } else if (shader == kCircleShader) {
    h.radius = std::max(0.0f, m.GetFloat(kRadius) + std::max(rest.x, rest.y) / 2);
  } else {
    const Vector4 size = m.GetVector(kRectangleSize);
    h.round = false;
    h.half = {std::max(0.0f, (size.x + rest.x) / 2), std::max(0.0f, (size.y + rest.y) / 2)};
  }
  return h;
}

}  // namespace engine::spotlight
