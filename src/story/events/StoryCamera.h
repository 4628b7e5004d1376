#pragma once
// The story camera, beside the town camera on the object "town_camera": stories zoom it, pan it, shake it
// and hand it to a follow, and it turns each request into the town camera's own operations (its story
// zoom, its pan without inertia, its glide). While a follow holds it (follow mode) zoom and pan requests
// are ignored; the story manager leaves follow mode when a story ends, so a later story's curves reach
// the camera again. Without a town camera zoom and pan log an error and do nothing.
#include "characters/CharacterBase.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

class TownCamera;

class StoryCamera : public engine::Component {
 public:
  bool _isFollowMode = false;
  engine::Handle<CharacterBase> _followTarget_always;
  engine::Handle<engine::GameObject> _followTarget;
  float cameraSize = 1;  // the last zoom a story asked for
  // The town camera on the same object: set by the story manager, and again by each one-shot follow.
  engine::Handle<TownCamera> _tovelCamera;

  void SetCameraScale_Story(float scale);
  void MoveCamera(float x, float y);
  // Shakes the position by up to 0.05 world units (vibrato 10, randomness 90, fading out) for `time`
  // seconds, then calls endCall.
  void ShakeCamera(float time, const engine::Action& endCall);
  // Glides the town camera to the target's x and y over `time` at its current zoom, calls endCall and
  // then holds follow mode; without a target or town camera at once.
  void SetFollowTarget(engine::GameObject* target, float time, const engine::Action& endCall);
  // Follows the character while it walks; a missing target or town camera calls endCall at once.
  void SetFollowTarget_always(CharacterBase* target, const engine::Action& endCall);
  void LeaveFollowMode();

  // How many zoom and pan requests reached the town camera (the camera curves' tests count them).
  int scaleCalls = 0;
  int moveCalls = 0;

  YELVO_FIELDS(StoryCamera, engine::Component, cameraSize)

 protected:
  void Update() override;
};
