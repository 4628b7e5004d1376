#pragma once
// Plays a skeletal UI animation by number on track 0, after all per-frame work: a new AnimationId
// (not -1 and not the one played last) that is a valid index starts that animation, looping by
// `Loop`, and AnimationId returns to -1. The same id set again right after is ignored until another
// id has played; an id outside the animation list is dropped.
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/Component.h"

namespace Orv {

class OsvikAnimationCtrl : public engine::Component {
 public:
  int AnimationId = -1;
  engine::Handle<engine::skeletal::SkeletonGraphic> SkeAni;
  bool Loop = false;
  int _lastAnimationId = -1;

  YELVO_FIELDS(OsvikAnimationCtrl, engine::Component, AnimationId, SkeAni, Loop, _lastAnimationId)

 protected:
  void Awake() override;
  void Start() override { _lastAnimationId = -1; }
  void LateUpdate() override;
};

}  // namespace Orv
