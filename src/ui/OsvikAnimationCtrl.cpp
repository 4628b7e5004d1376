/*
 * Turns a requested animation number into a single SetAnimation call, consuming the request once
 * it has been played.
 */
#include "ui/OsvikAnimationCtrl.h"

#include "engine/scene/GameObject.h"

namespace Orv {

void OsvikAnimationCtrl::Awake() {
  if (!SkeAni.Get()) SkeAni = GetComponent<engine::skeletal::SkeletonGraphic>();
}

void OsvikAnimationCtrl::LateUpdate() {
  if (AnimationId == -1 || AnimationId == _lastAnimationId) return;
  engine::skeletal::SkeletonGraphic* graphic = SkeAni.Get();
  // Leaves before the id is cleared, so the request waits until a graphic is there.
  if (!graphic) return;
  const auto& animations = graphic->skeletonData().animations;
  if (AnimationId < 0 || AnimationId >= static_cast<int>(animations.size())) {
    // _lastAnimationId stays, so repeating the animation played last is still ignored.
    AnimationId = -1;
    return;
  }
  graphic->state().SetAnimation(0, animations[static_cast<size_t>(AnimationId)].name, Loop);
  _lastAnimationId = AnimationId;
  AnimationId = -1;
}

}  // namespace Orv
