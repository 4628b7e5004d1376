#pragma once
// One step of a scale chain (UIAnimationExtend::DoScaleAnim): the uniform scale to reach, in how many
// seconds, with which ease, and what to call when the step ends.
#include "engine/scene/Callback.h"
#include "engine/tween/Ease.h"

namespace Orv {

struct AnimInformation {
  float endValue = 1;
  float durationTime = 0;
  engine::tween::Ease ease = engine::tween::Ease::InOutSine;
  engine::Action callBack;
};

}  // namespace Orv
