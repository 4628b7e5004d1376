#pragma once
// A 3D box collider: a box of `size` around `center` in the object's local space, on the object's layer.
// The world box is axis-aligned: the local box's corners through the object's transform, bounded.
// Enabled colliders of active objects take part in Physics's ray casts.
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

  Bounds bounds() const;
  // The distance along the ray to where it enters the box (0 when it starts inside); false when it misses.
  bool Raycast(const Ray& ray, float maxDistance, float& distance) const;

  static const std::vector<Handle<BoxCollider>>& EnabledColliders();

  YELVO_FIELDS(BoxCollider, Component, center, size)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vector3 point{};
};

class Physics {
 public:
  // Every enabled box on layers of `layerMask` that the ray meets within maxDistance, nearest first
  // (equal distances in the order the colliders were enabled).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
  // Fills `results` (its size is the buffer) with the enabled boxes on layers of `layerMask` that the box
  // of `halfExtents` around `center`, turned by `orientation`, overlaps (separating-axis test against each
  // collider's world box), in the order they were enabled; returns how many it filled.
  static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::vector<BoxCollider*>& results,
                                Quaternion orientation, int layerMask = -1);
};

// Registers the component and clears the enabled list with every engine reset (from RegisterPhysics).
void RegisterBoxCollider();

}  // namespace engine
