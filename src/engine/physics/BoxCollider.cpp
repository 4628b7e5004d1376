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
  static std::vector<Handle<BoxCollider>> list;
  return list;
}
}  // namespace

const std::vector<Handle<BoxCollider>>& BoxCollider::EnabledColliders() { return Enabled(); }

void BoxCollider::OnEnable() { Enabled().emplace_back(this); }

void BoxCollider::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove_if(list.begin(), list.end(), [this](const Handle<BoxCollider>& h) { return !h.Get() || h.Get() == this; }),
             list.end());
}

Bounds BoxCollider::bounds() const {
  Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector3 hi{-lo.x, -lo.y, -lo.z};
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
  float tMin = 0, tMax = maxDistance;
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z};
  const float h[3] = {hi.x, hi.y, hi.z};
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(d[a]) < 1e-8f) {
      if (o[a] < l[a] || o[a] > h[a]) return false;
      continue;
    }
    float t1 = (l[a] - o[a]) / d[a], t2 = (h[a] - o[a]) / d[a];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  distance = tMin;
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (const auto& h : BoxCollider::EnabledColliders()) {
    BoxCollider* c = h.Get();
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
