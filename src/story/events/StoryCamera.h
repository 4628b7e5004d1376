#pragma once
// The story camera, beside the camera on the object "town_camera": stories zoom it, pan it, shake it and
// hand it to a follow. While a follow holds it (follow mode) zoom and pan requests are ignored; the story
// manager leaves follow mode when a story ends, so a later story's curves reach the camera again. The
// zoom scales the camera's orthographic size (3.2 at zoom 1); the pan moves the object in x and y. The
// town camera's own limits and story zoom join when the town camera comes.
#include "characters/CharacterBase.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

class StoryCamera : public engine::Component {
 public:
  static constexpr float kBaseSize = 3.2f;

  bool _isFollowMode = false;
  engine::Handle<CharacterBase> _followTarget_always;
  engine::Handle<engine::GameObject> _followTarget;
  float cameraSize = 1;

  void SetCameraScale_Story(float scale);
  void MoveCamera(float x, float y);
  // Shakes the position by up to 0.05 world units, fading out over `time`, then calls endCall.
  void ShakeCamera(float time, const engine::Action& endCall);
  // Glides to the target's x and y over `time`, calls endCall and then holds follow mode.
  void SetFollowTarget(engine::GameObject* target, float time, const engine::Action& endCall);
  // Follows the character while it walks; a missing target calls endCall at once.
  void SetFollowTarget_always(CharacterBase* target, const engine::Action& endCall);
  void LeaveFollowMode();

  // Kept for the camera curves' tests: the last zoom asked and how many asks reached the camera.
  float storyScale = 1;
  int scaleCalls = 0;
  int moveCalls = 0;

  YELVO_FIELDS(StoryCamera, engine::Component, cameraSize)

 protected:
  void Update() override;

 private:
  void MoveTo(float x, float y);
  float shakeLeft_ = 0;
  float shakeTime_ = 0;
  engine::Vector3 shakeBase_{};
  engine::Action shakeEnd_;
  float glideLeft_ = -1;
  float glideTime_ = 0;
  engine::Vector3 glideFrom_{};
  engine::Action glideEnd_;
};
