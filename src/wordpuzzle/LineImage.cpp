/*
 * Lays a strip between two wheel letters by setting its place, turn and length in that order. The
 * turn comes from world positions, the length from anchored ones.
 */
#include "wordpuzzle/LineImage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace {
engine::Vector2 AnchoredOf(const engine::Transform& t) {
  if (const auto* r = dynamic_cast<const engine::RectTransform*>(&t)) return r->anchoredPosition();
  const engine::Vector3 p = t.localPosition();
  return {p.x, p.y};
}
}  // namespace

float LineImage::GetAngle(const engine::Transform& a, const engine::Transform& b) {
  const engine::Vector3 d = b.position() - a.position();
  // atan2 of the cross and dot products of (d, down) gives the signed angle from d to down.
  const float cross = d.x * -1.0f - d.y * 0.0f;
  const float dot = d.x * 0.0f + d.y * -1.0f;
  if (cross == 0 && dot == 0) return 0;
  return std::atan2(cross, dot) * 180.0f / 3.14159265358979f;
}

void LineImage::DrawLine(engine::Transform& a, engine::Transform& b) {
  engine::Image* img = ImageLine.Get();
  if (!img) return;
  engine::Transform& t = img->transform();
  t.set_localPosition(a.localPosition());
  const float alpha = GetAngle(a, b);
  // For B straight to the right of A the angle is -90, so the strip turns by +90 and its downward
  // axis points right.
  t.set_localEulerAngles({0, 0, -alpha});
  const engine::Vector2 d = AnchoredOf(b) - AnchoredOf(a);
  const float dist = std::sqrt(d.x * d.x + d.y * d.y);
  // Centres 100 apart give a length of 62; below 39 apart it stays at 1.
  if (auto* r = dynamic_cast<engine::RectTransform*>(&t)) r->set_sizeDelta({kWidth, std::max(1.0f, dist - kShortening)});
}
