#pragma once
// The small motions the reward views share: a cell's jump from the box or light into its place, and
// the bounce of a counter icon or button when a reward lands on it. Tweens live with the moved object.
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

class RewardMotion {
 public:
  // One jump of the world position to `to`, `height` world units above the straight line at its top.
  static engine::tween::Tweener& Jump(engine::Transform& t, engine::Vector3 to, float height, float duration);
  // The five scale steps of the sign-in prop button: (1.1, 0.9), (0.9, 1.1), (1.05, 0.95), (0.98, 1.02), 1.
  // A transform shrunk to nothing is left as it is.
  static void Bounce(engine::Transform& t);
  static constexpr float kHiddenScale = 0.01f;
};
