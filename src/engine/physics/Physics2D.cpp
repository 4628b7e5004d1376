/*
 * Runs 2D point, circle and ray queries over the enabled polygons and circles, and works out which
 * contacts of trigger circles began or ended. The queries write into buffers sized by the caller
 * and return the number of entries filled. The overlap queries stop once the buffer is full, while
 * the ray query gathers every hit before sorting and cutting. UpdateTriggers keeps its state
 * between calls in each trigger's `touching` list, so events depend on the difference from the
 * previous call.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

bool Physics2DOnMask(const Component& c, int layerMask) {
  return c.isActiveAndEnabled() && (layerMask & (1 << c.gameObject().layer())) != 0;
}

// Projects p onto the line, clamps to the segment and measures to that point. For p (5,4), a (0,0)
// and b (2,0), t is 10/4 = 2.5, clamped to 1, so the distance from (2,0) is 5. A zero-length
// segment is treated as the point a.
float Physics2DSegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).Magnitude();
}

bool Physics2DPolygonTouchesCircle(const PolygonCollider2D& poly, Vector2 c, float r) {
  // Catches a circle lying deep inside the polygon, where no edge comes within r.
  if (poly.OverlapPoint(c)) return true;
  const std::vector<Vector2> pts = poly.WorldPoints();
  // j trails i and starts at the last point, so the closing edge is included. With no points the
  // body never runs.
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
    if (Physics2DSegmentDistance(c, pts[j], pts[i]) <= r) return true;
  return false;
}

// The ray parameter where it crosses segment a-b, or a negative value.
float Physics2DRaySegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b) {
  const Vector2 e = b - a;
  // The cross product of ray and edge is near zero when they are parallel or the edge has no
  // length; neither counts as a crossing.
  const float den = d.x * e.y - d.y * e.x;
  if (std::fabs(den) < 1e-9f) return -1;
  const Vector2 ao = a - o;
  // t runs along the ray and u along the edge. From (0,0) along (1,0) to the edge (2,-1)-(2,1),
  // den is 2, t is 4/2 = 2 and u is 1/2, a hit at the middle of the edge.
  const float t = (ao.x * e.y - ao.y * e.x) / den;
  const float u = (ao.x * d.y - ao.y * d.x) / den;
  // t can itself be negative for an edge behind the origin, so callers must test its sign.
  return (u >= 0 && u <= 1) ? t : -1;
}

// The order of arguments matters: `a` must be the circle, and a polygon passed first gives false.
bool Physics2DTouch(const Component& a, const Component& b) {
  const auto* ca = dynamic_cast<const CircleCollider2D*>(&a);
  if (!ca) return false;
  if (const auto* cb = dynamic_cast<const CircleCollider2D*>(&b)) {
    const float r = ca->WorldRadius() + cb->WorldRadius();
    const Vector2 d = ca->WorldCenter() - cb->WorldCenter();
    // Circles that just meet at their rims count as touching.
    return d.x * d.x + d.y * d.y <= r * r;
  }
  if (const auto* pb = dynamic_cast<const PolygonCollider2D*>(&b))
    return Physics2DPolygonTouchesCircle(*pb, ca->WorldCenter(), ca->WorldRadius());
  return false;
}

}  // namespace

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

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::vector<Component*>& results, int layerMask) {
  int n = 0;
  // Polygons and circles share this capacity, so enough polygons can fill the buffer before any
  // circle is looked at.
  const int cap = static_cast<int>(results.size());
  for (const auto& h : PolygonCollider2D::EnabledColliders()) {
    PolygonCollider2D* c = h.Get();
    if (n >= cap) return n;
    if (c && Physics2DOnMask(*c, layerMask) && Physics2DPolygonTouchesCircle(*c, center, radius))
      results[static_cast<size_t>(n++)] = c;
  }
  for (const auto& h : CircleCollider2D::EnabledColliders()) {
    CircleCollider2D* c = h.Get();
    if (n >= cap) return n;
    if (!c || !Physics2DOnMask(*c, layerMask)) continue;
    const Vector2 d = c->WorldCenter() - center;
    const float r = c->WorldRadius() + radius;
    if (d.x * d.x + d.y * d.y <= r * r) results[static_cast<size_t>(n++)] = c;
  }
  return n;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results, float distance,
                               int layerMask) {
  const float len = direction.Magnitude();
  if (len <= 0 || results.empty()) return 0;
  // With unit length, the ray parameter of both collider kinds is a world distance and can be
  // compared with `distance`.
  const Vector2 d = direction / len;
  std::vector<RaycastHit2D> hits;
  for (const auto& h : PolygonCollider2D::EnabledColliders()) {
    PolygonCollider2D* c = h.Get();
    if (!c || !Physics2DOnMask(*c, layerMask)) continue;
    float best = std::numeric_limits<float>::max();
    // A start inside would otherwise report the edge where the ray leaves.
    if (c->OverlapPoint(origin)) {
      best = 0;
    } else {
      const std::vector<Vector2> pts = c->WorldPoints();
      // Every edge is tried, as a ray can cross a polygon several times and the nearest crossing
      // counts.
      for (size_t i = 0, j = pts.size() - 1; i < pts.size() && pts.size() >= 2; j = i++) {
        const float t = Physics2DRaySegment(origin, d, pts[j], pts[i]);
        if (t >= 0) best = std::min(best, t);
      }
    }
    if (best <= distance) hits.push_back({c, origin + d * best, best});
  }
  for (const auto& h : CircleCollider2D::EnabledColliders()) {
    CircleCollider2D* c = h.Get();
    if (!c || !Physics2DOnMask(*c, layerMask)) continue;
    const Vector2 oc = origin - c->WorldCenter();
    const float r = c->WorldRadius();
    // Points on the rim satisfy t*t + 2*b*t + k = 0. From (0,0) along (1,0) to a circle at (5,0)
    // of radius 2, b is -5, k is 21 and disc is 4, so the ray enters at 5 - 2 = 3. k at or below 0
    // means the origin is already in the circle.
    const float b = oc.x * d.x + oc.y * d.y, k = oc.x * oc.x + oc.y * oc.y - r * r;
    float t;
    if (k <= 0) {
      t = 0;
    } else {
      const float disc = b * b - k;
      // The ray's whole line passes the circle by.
      if (disc < 0) continue;
      t = -b - std::sqrt(disc);
      // With the origin outside, both roots have the same sign, so a negative first root puts the
      // circle behind the ray.
      if (t < 0) continue;
    }
    if (t <= distance) hits.push_back({c, origin + d * t, t});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  // Cutting after the sort keeps the nearest hits when the buffer is small; entries past n are
  // left as they were.
  const size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

int Physics2D::LayerOf(const Component& collider) { return collider.gameObject().layer(); }

void Physics2D::UpdateTriggers() {
  // A copy: receivers may enable or disable colliders while they are told.
  const std::vector<Handle<CircleCollider2D>> triggers = CircleCollider2D::EnabledColliders();
  for (const Handle<CircleCollider2D>& th : triggers) {
    CircleCollider2D* trigger = th.Get();
    if (!trigger || !trigger->isTrigger || !trigger->isActiveAndEnabled()) continue;
    std::vector<Handle<Component>> now;
    // No layer mask applies here, and colliders on the trigger's own object are left out.
    for (const auto& h : PolygonCollider2D::EnabledColliders())
      if (Component* c = h.Get(); c && c->isActiveAndEnabled() && &c->gameObject() != &trigger->gameObject() &&
                                  Physics2DTouch(*trigger, *c))
        now.emplace_back(c);
    for (const auto& h : CircleCollider2D::EnabledColliders())
      if (Component* c = h.Get(); c && c != trigger && c->isActiveAndEnabled() &&
                                  &c->gameObject() != &trigger->gameObject() && Physics2DTouch(*trigger, *c))
        now.emplace_back(c);
    const std::vector<Handle<Component>> before = trigger->touching;
    // Stored before anyone is told, so receivers see the new contacts. The loops below run on the
    // local `before` and `now`, which changes to `touching` can't disturb.
    trigger->touching = now;
    // A receiver may destroy the trigger, so from here on it is reached through this handle and
    // looked up again for each contact.
    const Handle<CircleCollider2D> self(trigger);
    auto tell = [&](Component& other, bool enter) {
      if (!self.Get()) return;
      std::vector<Component*> comps;
      for (const auto& comp : self.Get()->gameObject().components()) comps.push_back(comp.get());
      for (Component* comp : comps)
        if (auto* receiver = dynamic_cast<Trigger2DReceiver*>(comp)) {
          if (enter) receiver->OnTriggerEnter2D(other);
          else receiver->OnTriggerExit2D(other);
        }
    };
    // Exits are told before enters: going from {A, B} to {B, C} tells exit A, then enter C, and
    // nothing for B. A collider whose handle no longer resolves gets no exit.
    for (const Handle<Component>& was : before)
      if (Component* c = was.Get(); c && std::find(now.begin(), now.end(), was) == now.end()) tell(*c, false);
    for (const Handle<Component>& is : now)
      if (Component* c = is.Get(); c && std::find(before.begin(), before.end(), is) == before.end()) tell(*c, true);
  }
}

}  // namespace engine
