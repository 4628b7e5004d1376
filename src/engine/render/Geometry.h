#pragma once
// Rays, planes and axis-aligned boxes, and the frustum test of cameras (GeometryUtility).
#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Camera;

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};  // normalised by the constructor
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// normal · p + distance = 0 for the points p on the plane.
struct Plane {
  Vector3 normal{0, 0, 1};
  float distance = 0;
  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
  float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
  bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0; }
  // Distance along the ray to the plane; false when parallel or behind the origin (enter ≤ 0).
  bool Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-6f) {
      enter = 0;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0;
  }
};

struct Bounds {
  Vector3 center;
  Vector3 extents;
  Bounds() = default;
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }
  void Encapsulate(Vector3 p) {
    Vector3 mn = min(), mx = max();
    SetMinMax({std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)},
              {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)});
  }
  bool Contains(Vector3 p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  bool Intersects(const Bounds& b) const {
    Vector3 a0 = min(), a1 = max(), b0 = b.min(), b1 = b.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

// Layouts and records store bounds as {"center": [..], "extents": [..]}.
void VisitCustomField(FieldVisitor& v, const char* name, Bounds& b);

class GeometryUtility {
 public:
  // The six planes of the camera's view volume (left, right, bottom, top, near, far), normals inwards.
  static void CalculateFrustumPlanes(const Camera& camera, Plane out[6]);
  // True when the box is inside or crosses all six planes.
  static bool TestPlanesAABB(const Plane planes[6], const Bounds& bounds);
};

}  // namespace engine
