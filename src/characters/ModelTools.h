#pragma once
// Sorting of a character's model: every renderer below a transform, inactive ones included.
namespace engine {
class Transform;
}

class ModelTools {
 public:
  // The skinned mesh and mesh renderers of the transform and all its descendants.
  static void SetModelSortingOrder(engine::Transform* transform, int sortingOrder);
  // Every renderer of any kind below (and on) the transform.
  static void SetRenderOrder(engine::Transform* transform, int order);
};
