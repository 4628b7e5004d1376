/*
 * Keeps a process-wide list of enabled 3D boxes and answers ray and box-overlap queries by walking
 * it. OnEnable appends to the list and OnDisable removes from it, so its order is the enabling
 * order that both queries rely on. Each query skips null handles, inactive colliders and layers
 * outside the mask, then tests what bounds() returns. A rotated collider is therefore met as the
 * larger axis-aligned box around it, not as its turned shape.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
std::vector<Handle<BoxCollider>>& Enabled() {
  // Built on the first call, so it doesn't depend on the initialisation order of statics
  // elsewhere.
  static std::vector<Handle<BoxCollider>> list;
  return list;
}
}  // namespace

const std::vector<Handle<BoxCollider>>& BoxCollider::EnabledColliders() { return Enabled(); }

void BoxCollider::OnEnable() { Enabled().emplace_back(this); }

void BoxCollider::OnDisable() {
  auto& list = Enabled();
  // Handles that no longer resolve are dropped in the same pass, and the remaining ones keep their
  // order.
  list.erase(std::remove_if(list.begin(), list.end(), [this](const Handle<BoxCollider>& h) { return !h.Get() || h.Get() == this; }),
             list.end());
}

Bounds BoxCollider::bounds() const {
  // The limits start inverted, so the first corner replaces both.
  Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector3 hi{-lo.x, -lo.y, -lo.z};
  // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 (binary 101) is the +x, -y, +z corner.
  // All eight are needed because under rotation any of them may be the outermost.
  for (int i = 0; i < 8; ++i) {
    const Vector3 local{center.x + ((i & 1) ? 0.5f : -0.5f) * size.x, center.y + ((i & 2) ? 0.5f : -0.5f) * size.y,
                        center.z + ((i & 4) ? 0.5f : -0.5f) * size.z};
    const Vector3 w = transform().TransformPoint(local);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
  const Bounds b = bounds();
  const Vector3 lo = b.center - b.extents, hi = b.center + b.extents;
  // Starting at 0 rules out boxes behind the origin and gives distance 0 for a start inside.
  float tMin = 0, tMax = maxDistance;
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z};
  const float h[3] = {hi.x, hi.y, hi.z};
  for (int a = 0; a < 3; ++a) {
    // A ray parallel to this pair of faces never crosses them, so it either stays between them or
    // misses; dividing by d[a] here would give infinities or NaN.
    if (std::fabs(d[a]) < 1e-8f) {
      if (o[a] < l[a] || o[a] > h[a]) return false;
      continue;
    }
    // With faces at 2 and 4, origin 6 and direction -1, t1 is 4 and t2 is 2; the swap makes t1 the
    // entry again.
    float t1 = (l[a] - o[a]) / d[a], t2 = (h[a] - o[a]) / d[a];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    // The ray is inside the box only while it is between all three face pairs. An empty interval
    // means a miss, or an entry beyond maxDistance. `distance` is left unwritten on every false
    // return.
    if (tMin > tMax) return false;
  }
  distance = tMin;
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (const auto& h : BoxCollider::EnabledColliders()) {
    BoxCollider* c = h.Get();
    // Layer 3 tests bit 8 of the mask.
    if (!c || !c->isActiveAndEnabled() || (layerMask & (1 << c->gameObject().layer())) == 0) continue;
    float d = 0;
    if (c->Raycast(ray, maxDistance, d)) hits.push_back({c, d, ray.GetPoint(d)});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

void RegisterBoxCollider() {
  RegisterComponent<BoxCollider>("BoxCollider");
  AddEngineResetHook("physics3d", [] { Enabled().clear(); });
}

}  // namespace engine

namespace engine {

namespace {

// Separating-axis test of two boxes given by centre, three unit axes and half extents.
bool BoxColliderBoxesOverlap(Vector3 ca, const Vector3 (&ua)[3], Vector3 ea, Vector3 cb, const Vector3 (&ub)[3],
                             Vector3 eb) {
  const float ra[3] = {ea.x, ea.y, ea.z}, rb[3] = {eb.x, eb.y, eb.z};
  const Vector3 t = cb - ca;
  auto separated = [&](Vector3 axis) {
    // The axis may have any length: both sides of the final comparison scale with it, so no
    // normalising is needed.
    const float len = Vector3::Dot(axis, axis);
    if (len < 1e-10f) return false;  // parallel edges: the face axes decide
    float pa = 0, pb = 0;
    for (int i = 0; i < 3; ++i) {
      // Sums each half extent's share along the axis, giving the box's half-width there. With
      // half-widths 1 and 0.5, centres 1.6 apart leave a gap and centres 1.4 apart don't.
      pa += ra[i] * std::fabs(Vector3::Dot(ua[i], axis));
      pb += rb[i] * std::fabs(Vector3::Dot(ub[i], axis));
    }
    return std::fabs(Vector3::Dot(t, axis)) > pa + pb;
  };
  // One separating axis proves there is no overlap. The six face axes go first, as they need no
  // cross product.
  for (int i = 0; i < 3; ++i)
    if (separated(ua[i]) || separated(ub[i])) return false;
  // Two boxes can also be kept apart edge against edge, which only the nine cross products reveal.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(Vector3::Cross(ua[i], ub[j]))) return false;
  return true;
}

}  // namespace

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::vector<BoxCollider*>& results,
                                Quaternion orientation, int layerMask) {
  const Vector3 ua[3] = {orientation * Vector3{1, 0, 0}, orientation * Vector3{0, 1, 0}, orientation * Vector3{0, 0, 1}};
  // World axes, because bounds() is axis-aligned.
  const Vector3 ub[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  int n = 0;
  for (const auto& h : BoxCollider::EnabledColliders()) {
    // Tested before each write, so n stays a valid index and an empty buffer returns 0.
    if (n >= static_cast<int>(results.size())) break;
    BoxCollider* c = h.Get();
    if (!c || !c->isActiveAndEnabled() || (layerMask & (1 << c->gameObject().layer())) == 0) continue;
    const Bounds b = c->bounds();
    if (BoxColliderBoxesOverlap(center, ua, halfExtents, b.center, ub, b.extents)) results[static_cast<size_t>(n++)] = c;
  }
  return n;
}

}  // namespace engine
