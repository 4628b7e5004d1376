#include "engine/render/Geometry.h"

#include "engine/render/Camera.h"

namespace engine {

void GeometryUtility::CalculateFrustumPlanes(const Camera& cam, Plane out[6]) {
  // Built from the eight corners of the view volume so one code path serves both projections.
  Vector3 n[4], f[4];
  const Vector2 vp[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
  for (int i = 0; i < 4; ++i) {
    n[i] = cam.ViewportToWorldPoint({vp[i].x, vp[i].y, cam.nearClipPlane});
    f[i] = cam.ViewportToWorldPoint({vp[i].x, vp[i].y, cam.farClipPlane});
  }
  Vector3 inside = (n[0] + n[2] + f[0] + f[2]) * 0.25f;
  auto make = [&](Vector3 a, Vector3 b, Vector3 c) {
    Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    Plane p(normal, a);
    if (p.GetDistanceToPoint(inside) < 0) p = Plane(-normal, a);
    return p;
  };
  out[0] = make(n[0], n[1], f[1]);  // left
  out[1] = make(n[3], n[2], f[2]);  // right
  out[2] = make(n[0], n[3], f[3]);  // bottom
  out[3] = make(n[1], n[2], f[2]);  // top
  out[4] = make(n[0], n[1], n[2]);  // near
  out[5] = make(f[0], f[1], f[2]);  // far
}

bool GeometryUtility::TestPlanesAABB(const Plane planes[6], const Bounds& b) {
  for (int i = 0; i < 6; ++i) {
    const Plane& p = planes[i];
    // The box corner farthest along the plane normal.
    Vector3 c{p.normal.x >= 0 ? b.center.x + b.extents.x : b.center.x - b.extents.x,
              p.normal.y >= 0 ? b.center.y + b.extents.y : b.center.y - b.extents.y,
              p.normal.z >= 0 ? b.center.z + b.extents.z : b.center.z - b.extents.z};
    if (p.GetDistanceToPoint(c) < 0) return false;
  }
  return true;
}

namespace {
struct BoundsFields {
  Vector3 center;
  Vector3 extents;
  YELVO_RECORD(BoundsFields, center, extents)
};
}  // namespace

void VisitCustomField(FieldVisitor& v, const char* name, Bounds& b) {
  BoundsFields f{b.center, b.extents};
  VisitField(v, name, f);
  b.center = f.center;
  b.extents = f.extents;
}

}  // namespace engine
