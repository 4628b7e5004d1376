#pragma once
// Sorting and opacity of a character's model: every renderer below a transform.
namespace engine {
class GameObject;
class Transform;
}

class ModelTools {
 public:
  // The skinned mesh and mesh renderers of the transform and all its descendants.
  static void SetModelSortingOrder(engine::Transform* transform, int sortingOrder);
  // Every renderer of any kind below (and on) the transform.
  static void SetRenderOrder(engine::Transform* transform, int order);
  // The "_Color" alpha of every renderer on root and under its active children whose shared material has
  // that colour (or has none: the default white material fades too), each through its own property block,
  // so characters sharing a material fade on their own. Root hidden or shown alike: a hidden figure shows
  // the alpha it was given once it is shown again.
  static void SetRendererAlpha(engine::GameObject& root, float opa);
};
