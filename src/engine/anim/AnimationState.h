#pragma once
// AnimationState: one clip inside an Animation component: its play head, speed, weight and wrap.
// Reached through Animation::operator[] ("anim[\"Pop\"]->speed = 2"); owned by the Animation.
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
 public:
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0;   // seconds into the clip (not wrapped while looping)
  float speed = 1;
  float weight = 0;
  bool enabled = false;  // playing
  WrapMode wrapMode = WrapMode::Default;
  int layer = 0;

  float length() const { return clip ? clip->length : 0.0f; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void set_normalizedTime(float t) { time = t * length(); }

 private:
  friend class Animation;
  float fadeTarget_ = 1;
  float fadeSpeed_ = 0;  // weight per second; 0 when not fading
  bool includeStart_ = false;  // events at the current time fire on the next step (a fresh start)
  bool clamped_ = false;       // ClampForever has reached its end
  bool ended_ = false;         // a clip that does not loop reached its end this frame: sampled there, then stopped
};

}  // namespace engine
