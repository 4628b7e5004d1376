#pragma once
// A 2D circle collider: `radius` around `offset` in the object's local space (scaled by the larger of
// the object's x and y scale), on the object's layer. A trigger circle reports the colliders of other
// objects that start and stop touching it (Physics2D::UpdateTriggers) to the Trigger2DReceiver
// components on its object.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine {

class CircleCollider2D : public Component {
 public:
  float radius = 0.5f;
  Vector2 offset{0, 0};
  bool isTrigger = false;

  Vector2 WorldCenter() const;
  float WorldRadius() const;
  bool OverlapPoint(Vector2 world) const;

  static const std::vector<Handle<CircleCollider2D>>& EnabledColliders();

  // The colliders touching this trigger at the last UpdateTriggers, in the order they began touching.
  std::vector<Handle<Component>> touching;

  YELVO_FIELDS(CircleCollider2D, Component, radius, offset, isTrigger)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Told of contacts by the trigger circles on its object; `other` is a PolygonCollider2D or a
// CircleCollider2D of another object.
class Trigger2DReceiver {
 public:
  virtual ~Trigger2DReceiver() = default;
  virtual void OnTriggerEnter2D(Component& other) = 0;
  virtual void OnTriggerExit2D(Component& other) = 0;
};

void RegisterCircleCollider2D();

}  // namespace engine
