#pragma once
// Plays a legacy clip so that its end is reported: every clip of the animation gets an "onComplete"
// event at its end (added once to the clip asset itself, whose name is the event's text), the object
// gets a UserAnimationFrameEvent, and the completion callback is registered under the clip's name.
// Playing without a callback removes the clip's earlier one, so a pose silences an action's counter.
#include <string>

#include "characters/UserAnimationFrameEvent.h"

namespace engine {
class Animation;
class Animator;
}

class UserAnimationHelper {
 public:
  using TextCallback = UserAnimationFrameEvent::TextCallback;

  static void Play(engine::Animation* animation, const std::string& clipName, TextCallback completeCallback = {},
                   TextCallback frameCallback = {}, float aniSpeed = 1);
  static void PlayCrossFade(engine::Animation* animation, const std::string& clipName, float fadeLen,
                            TextCallback completeCallback = {}, TextCallback frameCallback = {}, float aniSpeed = 1);
  // Also reports the first frame ("onStart" at time 0); plays at the clip's current speed.
  static void PlayTakeStart(engine::Animation* animation, const std::string& clipName, TextCallback firstFrameCallback,
                            TextCallback completeCallback, TextCallback frameCallback);
  static void Stop(engine::Animation* animation);
  // The same for a state machine of clips: every state gets its end event, the completion callback is
  // registered for the state and made the default one, and the state plays (the animator switched on).
  static void PlayAnimator(engine::Animator* animator, const std::string& clipName, TextCallback completeCallback = {},
                           TextCallback frameCallback = {});
  // Switches the animator off: it stands still and sends no events.
  static void Stop(engine::Animator* animator);

 private:
  // The object's receiver (added when missing) with every clip given its end event.
  static UserAnimationFrameEvent& Prepare(engine::Animation& animation);
  static void Register(engine::Animation& animation, const std::string& clipName, TextCallback completeCallback,
                       TextCallback frameCallback, float aniSpeed);
};
