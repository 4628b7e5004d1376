#include "story/events/StoryCamera.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

void StoryCamera::SetCameraScale_Story(float scale) {
  if (_isFollowMode) return;
  cameraSize = scale;
  storyScale = scale;
  ++scaleCalls;
  if (auto* camera = GetComponent<engine::Camera>()) camera->orthographicSize = kBaseSize * scale;
}

void StoryCamera::MoveCamera(float x, float y) {
  if (_isFollowMode) return;
  MoveTo(x, y);
  ++moveCalls;
}

void StoryCamera::MoveTo(float x, float y) {
  const engine::Vector3 p = transform().position();
  transform().set_position({x, y, p.z});
}

void StoryCamera::ShakeCamera(float time, const engine::Action& endCall) {
  if (shakeLeft_ > 0) transform().set_position(shakeBase_);
  shakeBase_ = transform().position();
  shakeTime_ = time;
  shakeLeft_ = time;
  shakeEnd_ = endCall;
  if (time <= 0) {
    shakeLeft_ = 0;
    engine::Action end = std::move(shakeEnd_);
    end();
  }
}

void StoryCamera::SetFollowTarget(engine::GameObject* target, float time, const engine::Action& endCall) {
  _followTarget = target;
  _isFollowMode = false;
  if (!target) {
    endCall();
    _isFollowMode = true;
    return;
  }
  glideFrom_ = transform().position();
  glideTime_ = time;
  glideLeft_ = time;
  glideEnd_ = endCall;
}

void StoryCamera::SetFollowTarget_always(CharacterBase* target, const engine::Action& endCall) {
  _followTarget_always = target;
  _isFollowMode = false;
  if (!target) endCall();
  _isFollowMode = true;
}

void StoryCamera::LeaveFollowMode() {
  _isFollowMode = false;
  _followTarget_always = nullptr;
  _followTarget = nullptr;
  glideLeft_ = -1;
  glideEnd_ = {};
}

void StoryCamera::Update() {
  const float dt = engine::Time::deltaTime();
  if (shakeLeft_ > 0) {
    shakeLeft_ -= dt;
    if (shakeLeft_ <= 0) {
      transform().set_position(shakeBase_);
      engine::Action end = std::move(shakeEnd_);
      end();
    } else {
      const float strength = 0.05f * (shakeLeft_ / shakeTime_);
      transform().set_position({shakeBase_.x + engine::Random::Range(-strength, strength),
                                shakeBase_.y + engine::Random::Range(-strength, strength), shakeBase_.z});
    }
  }
  if (glideLeft_ >= 0) {
    engine::GameObject* target = _followTarget.Get();
    glideLeft_ -= dt;
    const float k = glideTime_ <= 0 || glideLeft_ <= 0 ? 1 : 1 - glideLeft_ / glideTime_;
    if (target) {
      const engine::Vector3 to = target->transform().position();
      MoveTo(glideFrom_.x + (to.x - glideFrom_.x) * k, glideFrom_.y + (to.y - glideFrom_.y) * k);
    }
    if (k >= 1 || !target) {
      glideLeft_ = -1;
      engine::Action end = std::move(glideEnd_);
      end();
      _isFollowMode = true;
    }
  }
  CharacterBase* walker = _followTarget_always.Get();
  if (walker && _isFollowMode && walker->GetAniState() == ChaAniState::WALK) {
    const engine::Vector3 p = walker->GetPosition();
    MoveTo(p.x, p.y);
  }
}
