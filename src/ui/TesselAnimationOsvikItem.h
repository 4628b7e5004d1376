#pragma once
// One entry of a TesselAnimationSpinCtrl: the object that plays, the clip name (or, for a skeletal
// holder, the animation's index as text) and a delay that is stored for the layouts.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Orv {

class TesselAnimationOsvikItem {
 public:
  engine::Handle<engine::GameObject> Holder;
  std::string AnimatinName;
  float DelayTime = 0;

  YELVO_RECORD(TesselAnimationOsvikItem, Holder, AnimatinName, DelayTime)
};

}  // namespace Orv
