#include "wordpuzzle/RotateAroundItem.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "wordpuzzle/RotateAroundPoint.h"

bool RotateAroundItem::TurnAtOnce(engine::Vector3 pivot, float angle, float time, bool isClock, const OnOver& onOver) {
  // A time that is not a number counts as none: turning at once is the only end it could have.
  if (std::isfinite(time) && time > 0) return false;
  m_canRotate = false;  // an immediate turn replaces a timed one in progress
  RotateAroundPoint(transform(), pivot, AxisOf(isClock), angle);
  OnOver done = onOver;
  done.TryInvoke(this);
  return true;
}

void RotateAroundItem::Begin(float angle, float time, bool isClock, OnOver onOver) {
  m_curTime = 0;
  m_canRotate = true;
  m_onOver = std::move(onOver);
  m_isClock = isClock;
  m_rotateTime = time;
  m_angle = angle;
  m_endRotation = transform().localEulerAngles() + AxisOf(isClock) * angle;
}

void RotateAroundItem::BeginRotate(engine::Vector3 targetPos, float angle, float time, bool isClock, OnOver onOver) {
  if (TurnAtOnce(targetPos, angle, time, isClock, onOver)) return;
  m_targetPos = targetPos;
  aboutOwnAxis_ = false;
  Begin(angle, time, isClock, std::move(onOver));
}

void RotateAroundItem::BeginRotate(engine::Transform* targetTransform, float angle, float time, bool isClock,
                                   OnOver onOver) {
  const engine::Vector3 pivot = targetTransform ? targetTransform->position() : transform().position();
  if (TurnAtOnce(pivot, angle, time, isClock, onOver)) return;
  targetTrans = targetTransform;
  aboutOwnAxis_ = true;
  Begin(angle, time, isClock, std::move(onOver));
}

void RotateAroundItem::Update() {
  if (!m_canRotate) return;
  const float dt = engine::Time::deltaTime();
  m_curTime += dt;
  const engine::Vector3 axis = AxisOf(m_isClock);
  if (m_rotateTime > m_curTime) {
    const float step = m_angle / m_rotateTime * dt;
    if (aboutOwnAxis_) {
      transform().Rotate(axis * step, engine::Space::Self);
    } else {
      RotateAroundPoint(transform(), m_targetPos, axis, step);
    }
    return;
  }
  // The last frame adds no further turn of the position: a turn about a point keeps the sum of the steps
  // made, while the rotation is set exactly.
  transform().set_localEulerAngles(m_endRotation);
  m_canRotate = false;
  OnOver done = m_onOver;
  done.TryInvoke(this);
}
