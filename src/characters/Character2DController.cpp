/*
 * Runs a figure's walks and turns as a state machine that Update advances one step per frame. A
 * walk queues its points in _pathCache and passes through TURNING and MOVING toward the front one;
 * a plain turn only chases _endAngle. Both enter WAIT before handing out _endCallback. The eased
 * turn stands apart: a tween drives it while the state stays WAIT, and it has its own callback.
 */
#include "characters/Character2DController.h"

#include <cmath>

#include "characters/CharacterBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kCtrlDegToRad = 0.017453292519943295f;
constexpr float kCtrlRadToDeg = 57.29577951308232f;
constexpr float kCtrlNearSqr = 0.0001f;  // within 0.01 of the figure
}  // namespace

engine::Vector3 Character2DController::ToLocal(engine::Vector2 pos) const {
  // With _xRotate at -30 the factor is tan 60°, about 1.732, so (1, 2) becomes (1, 2, 3.464).
  return {pos.x, pos.y, std::tan((_xRotate + 90) * kCtrlDegToRad) * pos.y};
}

float Character2DController::_nomalizeAngle(float angle) {
  // One correction is enough for the difference of two angles in 0 to 360: 350 - 10 = 340 becomes
  // -20, the shorter way round.
  if (angle < -180) angle += 360;
  if (angle > 180) angle -= 360;
  return angle;
}

float Character2DController::FacingOf(engine::Vector2 d) const {
  const float denom = std::sqrt((d.x * d.x + d.y * d.y) * (toangle.x * toangle.x + toangle.y * toangle.y));
  float unsignedAngle = 0;
  if (denom >= 1e-15f) {
    float cosA = (d.x * toangle.x + d.y * toangle.y) / denom;
    cosA = cosA < -1 ? -1 : (cosA > 1 ? 1 : cosA);
    unsignedAngle = std::acos(cosA) * kCtrlRadToDeg;
  }
  // The cross product supplies the side that acos loses: with toangle (0, 1), direction (1, 0)
  // gives 90, while (-1, 0) gives -90 and so 270. A zero direction gives 0.
  const float cross = d.x * toangle.y - d.y * toangle.x;
  float a = cross < 0 ? -unsignedAngle : unsignedAngle;
  if (a < 0) a += 360;
  return a;
}

bool Character2DController::_checkDistance(engine::Vector3 point) const {
  return (point - GetPosition()).SqrMagnitude() > kCtrlNearSqr;
}

// At -30 this is 2, the local length of one map unit straight up.
float Character2DController::_getCosY() const { return 1.0f / std::cos((_xRotate + 90) * kCtrlDegToRad); }

void Character2DController::Turn(float degrees) { transform().Rotate({0, degrees, 0}, engine::Space::Self); }

void Character2DController::SetPosition(engine::Vector2 pos) { transform().set_localPosition(ToLocal(pos)); }

engine::Vector3 Character2DController::GetPosition() const { return transform().localPosition(); }

void Character2DController::SetAngle(float angle) { Turn(angle - GetAngle()); }

// The turn about the object's own up axis, read from where its x axis and its forward point: the
// figure tilts its own object about x before any turn, and the Euler yaw of a tilted rotation is not the
// turn (a figure set to 45 would read back 49 and drift further at every save and restore).
float Character2DController::GetAngle() const {
  // A tilt about x leaves x components alone, so right.x is the cosine of the turn and forward.x
  // its sine.
  const engine::Quaternion q = transform().localRotation();
  const engine::Vector3 right = q * engine::Vector3{1, 0, 0};
  const engine::Vector3 forward = q * engine::Vector3{0, 0, 1};
  float a = std::atan2(forward.x, right.x) * kCtrlRadToDeg;
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}

void Character2DController::_changeState(Character2DState state) {
  if (state == _state) return;
  // Entering ROTATING already starts the wait clip, so going from there to WAIT plays nothing;
  // ROTATING_MOVEING leaves the clip alone.
  CharacterBase* figure = gameObject().GetComponent<CharacterBase>();
  if (figure) {
    if (state == Character2DState::MOVING || state == Character2DState::TURNING) {
      figure->PlayWalk(_moveSpeed);
    } else if (state == Character2DState::WAIT && _state == Character2DState::MOVING) {
      if (!isAI) figure->PlayWait(false);
    } else if (state == Character2DState::ROTATING) {
      figure->PlayWait(false);
    }
  }
  _state = state;
}

void Character2DController::_excuteEndcallback() {
  engine::Action cb = std::move(_endCallback);
  _endCallback = {};
  if (cb) cb();
}

void Character2DController::MoveTo(engine::Vector3 endPos, const engine::Action& endCallback) {
  MoveTo(std::vector<engine::Vector3>{endPos}, endCallback);
}

void Character2DController::MoveTo(const std::vector<engine::Vector3>& path, const engine::Action& endCallback) {
  if (_state != Character2DState::WAIT) return;
  for (const engine::Vector3& p : path) _pathCache.push_back(ToLocal({p.x, p.y}));
  // Stored before _nextMove, which calls it at once when the figure already stands at the points.
  _endCallback = endCallback;
  _nextMove();
}

void Character2DController::_nextMove() {
  while (!_pathCache.empty() && !_checkDistance(_pathCache.front())) _pathCache.erase(_pathCache.begin());
  if (_pathCache.empty()) {
    // WAIT comes before the callback, or a walk started inside it would be refused.
    _changeState(Character2DState::WAIT);
    _excuteEndcallback();
    return;
  }
  _changeState(Character2DState::TURNING);
}

void Character2DController::AngleTo(float angle, const engine::Action& endCallback) {
  if (_state != Character2DState::WAIT) return;
  _endCallback = endCallback;
  _changeState(Character2DState::ROTATING);
  _endAngle = angle;
}

void Character2DController::AngleTo_Speed(float angle, float speed, const engine::Action& endCallback,
                                          Character2DState state) {
  // A running ROTATING_MOVEING turn may be given a new target; its earlier callback is then
  // replaced uncalled. The speed stays in _rotateSpeed for later turns.
  if (_state != Character2DState::WAIT && _state != Character2DState::ROTATING_MOVEING) return;
  _endCallback = endCallback;
  _rotateSpeed = speed;
  _changeState(state);
  _endAngle = angle;
}

void Character2DController::AngleTo_Ease(float angle, float time, engine::tween::Ease ease,
                                         const engine::Action& endCallback) {
  if (_state != Character2DState::WAIT) return;
  _rotateTime = time;
  _endAngle = angle;
  _endTweenCallback = endCallback;
  _ease = ease;
  engine::Transform& t = transform();
  // Multiplied on the right, the yaw acts about the figure's tilted up axis, and it takes the
  // short way: 350 to 10 is +20.
  const engine::Quaternion target =
      t.localRotation() * engine::Quaternion::Euler(0, _nomalizeAngle(_endAngle - GetAngle()), 0);
  engine::Handle<Character2DController> self(this);
  engine::tween::DOLocalRotateQuaternion(t, target, _rotateTime)
      .SetEase(_ease)
      .OnComplete(engine::Action::Owned(this, "Character2DController.EaseEnd", [self] {
        // The callback may destroy this controller, so it runs from a local copy and the handle is
        // asked again afterwards.
        Character2DController* c = self.Get();
        if (!c) return;
        engine::Action cb = c->_endTweenCallback;
        if (cb) cb();
        if (Character2DController* again = self.Get()) again->_state = Character2DState::WAIT;
      }));
}

void Character2DController::StopMove() {
  _endCallback = {};
  _pathCache.clear();
  _changeState(Character2DState::WAIT);
}

void Character2DController::ResetController() {
  // Drops both callbacks but leaves the motion running, so an eased turn then ends without a call.
  _endCallback = {};
  _endTweenCallback = {};
}

void Character2DController::Update() {
  if (_state == Character2DState::WAIT) return;
  // MoveStep goes first, so when it reaches a point, the turn toward the next one begins in the
  // same frame.
  MoveStep();
  TurnStep();
  RateTurnStep();
}

void Character2DController::MoveStep() {
  if (_state != Character2DState::MOVING && _state != Character2DState::TURNING) return;
  if (_pathCache.empty()) return;
  const engine::Vector3 target = _pathCache.front();
  engine::Transform& t = transform();
  const engine::Vector3 d = target - t.localPosition();
  if (d.SqrMagnitude() < _moveSpeed * _moveSpeed) {
    t.set_localPosition(target);
    _pathCache.erase(_pathCache.begin());
    _nextMove();
    return;
  }
  const engine::Vector3 n = d.Normalized();
  // Straight up the map at -30, n.y is 0.5, so a 0.03 step grows to 0.0405; sideways it stays
  // 0.03.
  t.set_localPosition(t.localPosition() + n * (_moveSpeed * (1 + std::fabs(n.y) * 0.7f)));
}

void Character2DController::TurnStep() {
  if (_state != Character2DState::TURNING || _pathCache.empty()) return;
  // MoveStep also walks during TURNING, so the direction is measured afresh each frame.
  const engine::Vector3 d = _pathCache.front() - transform().localPosition();
  vec = {d.x, d.y};
  const float delta = _nomalizeAngle(FacingOf(vec) - GetAngle());
  if (std::fabs(delta) >= _rotateSpeed) {
    Turn(delta > 0 ? _rotateSpeed : -_rotateSpeed);
  } else {
    Turn(delta);
    _changeState(Character2DState::MOVING);
  }
}

void Character2DController::RateTurnStep() {
  if (_state != Character2DState::ROTATING && _state != Character2DState::ROTATING_MOVEING) return;
  // At 8 degrees per frame a turn of 20 takes steps of 8 and 8, then the remaining 4 ends it.
  const float delta = _nomalizeAngle(_endAngle - GetAngle());
  if (std::fabs(delta) >= _rotateSpeed) {
    Turn(delta > 0 ? _rotateSpeed : -_rotateSpeed);
    return;
  }
  Turn(delta);
  _changeState(Character2DState::WAIT);
  _excuteEndcallback();
}
