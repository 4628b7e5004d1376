#pragma once
// Picks a skeletal UI animation by number, after all per-frame work: when AnimationId changes to a
// valid index of the skeleton's animation list, the graphic is rebuilt (skeleton and state), updated
// once, and that animation is set, looping by `Loop`, on the track whose number is the same index.
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/Component.h"

namespace Orv {

class OsvikGraphicsCtrl : public engine::Component {
 public:
  int AnimationId = -1;
  engine::Handle<engine::skeletal::SkeletonGraphic> SkeAni;
  bool Loop = false;
  int _lastAnimationId = -1;

  YELVO_FIELDS(OsvikGraphicsCtrl, engine::Component, AnimationId, SkeAni, Loop, _lastAnimationId)

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Orv
