#include "engine/physics/Physics2D.h"

#include "engine/scene/GameObject.h"

namespace engine {

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::vector<PolygonCollider2D*>& results, int layerMask) {
  int n = 0;
  for (const auto& h : PolygonCollider2D::EnabledColliders()) {
    if (n >= static_cast<int>(results.size())) break;
    PolygonCollider2D* c = h.Get();
    if (!c || !c->isActiveAndEnabled() || (layerMask & (1 << c->gameObject().layer())) == 0) continue;
    if (c->OverlapPoint(point)) results[static_cast<size_t>(n++)] = c;
  }
  return n;
}

}  // namespace engine
