#pragma once
// Moves an object placed in the design layout so that it keeps its place relative to a screen edge
// or in proportion, once, when it starts.
//
// For now only its class-level sizes exist (the screen fitting sets them); the per-object adjusting
// grows with the view framework.
#include "engine/scene/Component.h"

namespace Orv {

class UserWidget : public engine::Component {
 public:
  enum class UserPivot { NONE = 0, MIN = 1, MAX = 2, MID = 3, PERCENT = 4 };

  UserPivot x = UserPivot::NONE;
  UserPivot y = UserPivot::NONE;
  bool isAdjust = false;

  // The design size and the design-space screen size in world units (100 design pixels a unit).
  static float DesginWidth;
  static float DesginHeight;
  static float AdjustDesginWidth;
  static float AdjustDesginHeight;
  // The values before the screen fitting runs.
  static void ResetSizes();

  YELVO_FIELDS(UserWidget, engine::Component, x, y)
};

}  // namespace Orv
