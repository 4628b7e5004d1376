/*
 * Passes story camera requests on to the town camera, with _isFollowMode deciding which get
 * through. Both follow methods lower the flag on entry and raise it again, the gliding one only
 * when its glide completes. Update moves the camera only for the lasting follow; the one-shot
 * follow's target is read once, when the glide starts.
 */
#include "story/events/StoryCamera.h"

#include "characters/Character2DController.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "town/TownCamera.h"

namespace {

// Callers may pass an empty action, and invoking that directly would fail.
void Call(const engine::Action& action) {
  if (action) action();
}

}  // namespace

void StoryCamera::SetCameraScale_Story(float scale) {
  if (_isFollowMode) return;
  TownCamera* town = _tovelCamera.Get();
  if (!town) {
    engine::Debug::LogError("==_tovelCamera null;");
    return;
  }
  cameraSize = scale;
  ++scaleCalls;
  town->SetCameraScale_Story(scale);
}

void StoryCamera::MoveCamera(float x, float y) {
  if (_isFollowMode) return;
  TownCamera* town = _tovelCamera.Get();
  if (!town) {
    engine::Debug::LogError("==_tovelCamera null;");
    return;
  }
  ++moveCalls;
  town->MoveCamera_always({x, y, 0});
}

void StoryCamera::ShakeCamera(float time, const engine::Action& endCall) {
  engine::tween::DOShakePosition(transform(), time, 0.05f, 10, 90, false, true)
      .SetEase(engine::tween::Ease::Linear)
      .SetLink(&gameObject())
      .OnComplete(engine::Action::Forever([endCall] { Call(endCall); }));
}

void StoryCamera::SetFollowTarget(engine::GameObject* target, float time, const engine::Action& endCall) {
  _followTarget = target;
  // Follow mode stays off during the glide, so zoom and pan requests still reach the town camera
  // until it arrives.
  _isFollowMode = false;
  _tovelCamera = GetComponent<TownCamera>();
  TownCamera* town = _tovelCamera.Get();
  if (!target || !town) {
    Call(endCall);
    _isFollowMode = true;
    return;
  }
  const engine::Vector3 to = target->transform().position();
  // The glide can outlast this component, and endCall may destroy it, so the flag is set through a
  // handle checked after endCall.
  engine::Handle<StoryCamera> self = this;
  town->MoveCamera({to.x, to.y}, town->GetCameraScale(), time, [self, endCall] {
    Call(endCall);
    if (StoryCamera* camera = self.Get()) camera->_isFollowMode = true;
  });
}

void StoryCamera::SetFollowTarget_always(CharacterBase* target, const engine::Action& endCall) {
  _followTarget_always = target;
  _isFollowMode = false;
  if (!target || !_tovelCamera.Get()) Call(endCall);
  _isFollowMode = true;
}

void StoryCamera::LeaveFollowMode() {
  _isFollowMode = false;
  _followTarget_always = nullptr;
  _followTarget = nullptr;
}

void StoryCamera::Update() {
  CharacterBase* walker = _followTarget_always.Get();
  // The camera moves only while the character walks and rests where it is otherwise.
  if (!walker || !_isFollowMode || walker->GetAniState() != ChaAniState::WALK) return;
  TownCamera* town = _tovelCamera.Get();
  Character2DController* mover = walker->Character2D();
  if (town && mover) town->MoveCamera_always(mover->transform().position());
}
