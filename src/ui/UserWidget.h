#pragma once
// Moves an object placed in the design layout so that it keeps its place relative to a screen edge or
// in proportion, once, when it starts (AdjustWidget may also be called directly; a second call does
// nothing). Per axis: PERCENT scales the local coordinate by the design-space screen over the design
// size, MAX and MIN shift it by half the difference towards that edge, NONE and MID leave it.
#include "engine/scene/Component.h"

namespace Orv {

class UserWidget : public engine::Component {
 public:
  enum class UserPivot { NONE = 0, MIN = 1, MAX = 2, MID = 3, PERCENT = 4 };

  UserPivot x = UserPivot::NONE;
  UserPivot y = UserPivot::NONE;
  bool isAdjust = false;

  // The design size and the design-space screen size in world units (100 design pixels a unit); the
  // screen fitting sets them.
  static float DesginWidth;
  static float DesginHeight;
  static float AdjustDesginWidth;
  static float AdjustDesginHeight;
  // The values before the screen fitting runs.
  static void ResetSizes();

  void AdjustWidget();

  YELVO_FIELDS(UserWidget, engine::Component, x, y, isAdjust)

 protected:
  void Start() override { AdjustWidget(); }
};

}  // namespace Orv
