#pragma once
// Holds a named animation curve in a view's layout, for views that shape their own tweens. The view
// base finds a curve by the name of a child object carrying this component, or by loading a stored
// template of that name.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace Orv {

class UserCurve : public engine::Component {
 public:
  std::string curveName = "curve";
  engine::AnimationCurve curve;

  YELVO_FIELDS(UserCurve, engine::Component, curveName, curve)
};

}  // namespace Orv
