/*
 * Keeps the list of enabled 2D circles in enabling order and gives each circle's world centre and
 * radius, from which the point test works.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<Handle<CircleCollider2D>>& EnabledCircles() {
  static std::vector<Handle<CircleCollider2D>> list;
  return list;
}
}  // namespace

const std::vector<Handle<CircleCollider2D>>& CircleCollider2D::EnabledColliders() { return EnabledCircles(); }

void CircleCollider2D::OnEnable() { EnabledCircles().emplace_back(this); }

void CircleCollider2D::OnDisable() {
  auto& list = EnabledCircles();
  // Also sweeps out handles that no longer resolve.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Handle<CircleCollider2D>& h) { return !h.Get() || h.Get() == this; }),
             list.end());
}

Vector2 CircleCollider2D::WorldCenter() const {
  // The centre is transformed as a point on the local z = 0 plane, and the world z is then
  // dropped.
  const Vector3 w = transform().TransformPoint({offset.x, offset.y, 0});
  return {w.x, w.y};
}

float CircleCollider2D::WorldRadius() const {
  const Vector3 s = transform().lossyScale();
  // Mirrored objects have negative scale, hence the absolute values: radius 0.5 under scale (2,
  // -3) becomes 1.5.
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
  const Vector2 c = WorldCenter();
  const float dx = world.x - c.x, dy = world.y - c.y, r = WorldRadius();
  // Comparing squares avoids a square root; a point on the rim counts as inside.
  return dx * dx + dy * dy <= r * r;
}

void RegisterCircleCollider2D() {
  RegisterComponent<CircleCollider2D>("CircleCollider2D");
  AddEngineResetHook("physics2d-circles", [] { EnabledCircles().clear(); });
}

}  // namespace engine
