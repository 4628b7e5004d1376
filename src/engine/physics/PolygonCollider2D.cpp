/*
 * Keeps the enabled polygons in enabling order, tests points against them in local space and
 * supplies their world outlines. It also holds the registration entry point for all three collider
 * types.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/base/ResetHooks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
std::vector<Handle<PolygonCollider2D>>& Enabled() {
  static std::vector<Handle<PolygonCollider2D>> list;
  return list;
}
}  // namespace

const std::vector<Handle<PolygonCollider2D>>& PolygonCollider2D::EnabledColliders() { return Enabled(); }

void PolygonCollider2D::OnEnable() { Enabled().emplace_back(this); }

void PolygonCollider2D::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Handle<PolygonCollider2D>& h) { return !h.Get() || h.Get() == this; }),
             list.end());
}

bool PolygonCollider2D::OverlapPoint(Vector2 world) const {
  if (points.size() < 3) return false;
  // Moving the one point into local space saves transforming every vertex. The object's own z
  // places it on the object's plane.
  const Vector3 l = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  const float x = l.x - offset.x, y = l.y - offset.y;
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    // Counts edges crossed to the right of the point; an odd count is inside. In a square from 0
    // to 2, point (1,1) crosses only the x = 2 edge. The unequal y test counts a shared vertex
    // consistently and skips horizontal edges, so the division never has a zero divisor.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::vector<Vector2> PolygonCollider2D::WorldPoints() const {
  std::vector<Vector2> out;
  out.reserve(points.size());
  for (Vector2 p : points) {
    const Vector3 w = transform().TransformPoint({p.x + offset.x, p.y + offset.y, 0});
    out.push_back({w.x, w.y});
  }
  return out;
}

void RegisterPhysics() {
  RegisterComponent<PolygonCollider2D>("PolygonCollider2D");
  RegisterCircleCollider2D();
  AddEngineResetHook("physics", [] { Enabled().clear(); });
  RegisterBoxCollider();
}

}  // namespace engine
