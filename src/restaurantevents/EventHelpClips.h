#pragma once
// The clip steps of the events' help pop-ups (pizza delivery, dining car): each step plays its clip and
// completes after the clip's length.

#include "engine/scene/Callback.h"

namespace engine {
class Animation;
}
namespace Orv {
class BaseViewLogic;
}

namespace EventHelpClips {

// Plays `clip` on `anim` and runs `done` after its length. Without the clip (or the animation) `done` runs
// at once, so the help still opens and closes instead of leaving the input locked.
void Play(const Orv::BaseViewLogic* owner, engine::Animation* anim, const char* clip, engine::Action done);

// The enter step: the touch mask shows while the clip plays and is hidden once `onComplete` has run.
void Enter(const Orv::BaseViewLogic* owner, engine::Animation* anim, const char* clip, engine::Action onComplete,
           const char* key);

}  // namespace EventHelpClips
