/*
 * Watches AnimationId late in the frame and applies a change once, rebuilding the graphic before
 * the new animation is set on it.
 */
#include "ui/OsvikGraphicsCtrl.h"

#include "engine/scene/GameObject.h"

namespace Orv {

void OsvikGraphicsCtrl::Awake() {
  // A graphic assigned beforehand is kept; otherwise the one on the same object is used.
  if (!SkeAni.Get()) SkeAni = GetComponent<engine::skeletal::SkeletonGraphic>();
}

void OsvikGraphicsCtrl::LateUpdate() {
  if (AnimationId == _lastAnimationId) return;
  // Stored before the checks below, so an invalid index or a missing graphic is not tried again
  // until AnimationId changes.
  _lastAnimationId = AnimationId;
  engine::skeletal::SkeletonGraphic* graphic = SkeAni.Get();
  if (!graphic) return;
  const auto& animations = graphic->skeletonData().animations;
  if (AnimationId < 0 || AnimationId >= static_cast<int>(animations.size())) return;
  // Copied rather than referenced, because Initialize rebuilds the graphic that the list was read
  // from.
  const std::string name = animations[static_cast<size_t>(AnimationId)].name;
  graphic->Initialize(true);
  graphic->UpdateSkeleton(0);
  graphic->state().SetAnimation(AnimationId, name, Loop);
}

}  // namespace Orv
