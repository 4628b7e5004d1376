/*
 * Plays a help pop-up's clip and reports its end through a delayed call, with Enter adding the
 * touch mask around it.
 */
#include "restaurantevents/EventHelpClips.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/tween/Tweens.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewManager.h"

namespace EventHelpClips {

void Play(const Orv::BaseViewLogic* owner, engine::Animation* anim, const char* clip, engine::Action done) {
  engine::AnimationClip* c = anim ? anim->GetClip(clip) : nullptr;
  if (!c) {
    if (done) done();
    return;
  }
  anim->Play(clip);
  engine::tween::DelayedCall(c->length, engine::Action::Owned(owner, clip, [done] {
    if (done) done();
  }), false);
}

void Enter(const Orv::BaseViewLogic* owner, engine::Animation* anim, const char* clip, engine::Action onComplete,
           const char* key) {
  // The mask goes up before Play, because a missing clip completes inside that call. Raised
  // afterwards, it would stay on.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  Play(owner, anim, clip, engine::Action::Forever(
                              [onComplete] {
                                // The mask is still up while onComplete runs.
                                if (onComplete) onComplete();
                                Orv::ViewManager::Instance().SetTouchMaskVisible(false);
                              },
                              key));
}

}  // namespace EventHelpClips
