/*
 * Makes clips report their end, and on request their start, by adding events to them and
 * registering callbacks on the receiver component of the same object. Events and callbacks are
 * readied before the clip starts, so its first events find the new callbacks. The events stay on
 * the clips between calls and are therefore added only where missing.
 */
#include "characters/UserAnimationHelper.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace {
constexpr const char* kAnimHelperComplete = "onComplete";
constexpr const char* kAnimHelperStart = "onStart";

// Goes by the function name alone, whatever the event's time or text, so a clip that already
// carries such an event gets no second one.
bool AnimHelperHasEvent(const engine::AnimationClip& clip, const char* function) {
  for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it)
    if (it->functionName == function) return true;
  return false;
}
}  // namespace

UserAnimationFrameEvent& UserAnimationHelper::Prepare(engine::Animation& animation) {
  engine::GameObject& go = animation.gameObject();
  UserAnimationFrameEvent* receiver = go.GetComponent<UserAnimationFrameEvent>();
  if (!receiver) receiver = &go.AddComponent<UserAnimationFrameEvent>();
  for (const auto& state : animation.states()) {
    engine::AnimationClip* clip = state->clip.get();
    if (!clip || AnimHelperHasEvent(*clip, kAnimHelperComplete)) continue;
    // The text is the clip's own name, while callbacks are registered under the name passed for
    // playing; the two must match, or the end goes to onCompleteCallback instead.
    clip->AddEvent({clip->length, kAnimHelperComplete, engine::EventData(clip->name)});
  }
  return *receiver;
}

void UserAnimationHelper::Register(engine::Animation& animation, const std::string& clipName,
                                   TextCallback completeCallback, TextCallback frameCallback, float aniSpeed) {
  UserAnimationFrameEvent& receiver = Prepare(animation);
  receiver.setCompleteCallback(clipName, std::move(completeCallback));
  // One frame callback serves the whole object: playing any clip without one silences the frame
  // events of the clip before.
  receiver.onFrameEventCallback = std::move(frameCallback);
  // The speed stays on the state, so a later PlayTakeStart of this clip runs at it.
  if (engine::AnimationState* s = animation.GetState(clipName)) s->speed = aniSpeed;
}

void UserAnimationHelper::Play(engine::Animation* animation, const std::string& clipName,
                               TextCallback completeCallback, TextCallback frameCallback, float aniSpeed) {
  if (!animation) return;
  Register(*animation, clipName, std::move(completeCallback), std::move(frameCallback), aniSpeed);
  animation->Play(clipName);
}

void UserAnimationHelper::PlayCrossFade(engine::Animation* animation, const std::string& clipName, float fadeLen,
                                        TextCallback completeCallback, TextCallback frameCallback, float aniSpeed) {
  if (!animation) return;
  Register(*animation, clipName, std::move(completeCallback), std::move(frameCallback), aniSpeed);
  animation->CrossFade(clipName, fadeLen);
}

void UserAnimationHelper::PlayTakeStart(engine::Animation* animation, const std::string& clipName,
                                        TextCallback firstFrameCallback, TextCallback completeCallback,
                                        TextCallback frameCallback) {
  if (!animation) return;
  UserAnimationFrameEvent& receiver = Prepare(*animation);
  for (const auto& state : animation->states()) {
    engine::AnimationClip* clip = state->clip.get();
    if (!clip || AnimHelperHasEvent(*clip, kAnimHelperStart)) continue;
    clip->AddEvent({0, kAnimHelperStart, engine::EventData(clip->name)});
  }
  // Play and PlayCrossFade leave this entry and the start event in place, so they too report the
  // clip's first frame here until the entry is replaced.
  receiver.setStartCallback(clipName, std::move(firstFrameCallback));
  receiver.setCompleteCallback(clipName, std::move(completeCallback));
  receiver.onFrameEventCallback = std::move(frameCallback);
  animation->Play(clipName);
}

void UserAnimationHelper::Stop(engine::Animation* animation) {
  if (animation) animation->Stop();
}

void UserAnimationHelper::PlayAnimator(engine::Animator* animator, const std::string& clipName,
                                       TextCallback completeCallback, TextCallback frameCallback) {
  if (!animator) return;
  engine::GameObject& go = animator->gameObject();
  UserAnimationFrameEvent* receiver = go.GetComponent<UserAnimationFrameEvent>();
  if (!receiver) receiver = &go.AddComponent<UserAnimationFrameEvent>();
  for (engine::AnimatorState& state : animator->states) {
    bool has = false;
    for (auto it = state.events.rbegin(); it != state.events.rend() && !has; ++it) has = it->functionName == kAnimHelperComplete;
    if (!has) state.AddEvent({state.length, kAnimHelperComplete, engine::EventData(state.name)});
  }
  // Copied here and moved on the next line; the other way round could leave the default empty. As
  // the default it also gets the ends of states without an entry of their own.
  receiver->onCompleteCallback = completeCallback;
  receiver->setCompleteCallback(clipName, std::move(completeCallback));
  receiver->onFrameEventCallback = std::move(frameCallback);
  // Undoes an earlier Stop, which switches the animator off.
  animator->set_enabled(true);
  animator->Play(clipName);
}

void UserAnimationHelper::Stop(engine::Animator* animator) {
  if (animator) animator->set_enabled(false);
}
