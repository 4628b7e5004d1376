#include "wordpuzzle/RotatingItem.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "wordpuzzle/RotateAroundPoint.h"

void RotatingItem::RotateAroundTarget(engine::Transform* target, float angle, bool isClock, OnRotateOver onRotateOver) {
  mAngle = angle;
  mTarget = target;
  mIsClock = isClock;
  mEnable = true;
  mOriginRotation = transform().eulerAngles();
  mCallback = std::move(onRotateOver);
  turned_ = 0;
  pivot_ = target ? target->position() : transform().position();
}

void RotatingItem::Update() {
  if (!mEnable) return;
  // The turned angle is summed from the steps rather than read back from the rotation's z angle: that
  // reading wraps at 360 (an orbit of 360 or more would never end) and is wrong for a clockwise orbit
  // that starts turned. The end frame is the same as the z reading gives from a start of none.
  if (!(turned_ <= mAngle)) {  // also ends an orbit whose angle is not a number
    mEnable = false;
    OnRotateOver done = mCallback;
    done.TryInvoke(this);
    return;
  }
  if (engine::Transform* target = mTarget.Get()) pivot_ = target->position();
  const float step = mSpeed * engine::Time::deltaTime();
  RotateAroundPoint(transform(), pivot_, {0, 0, 1}, mIsClock ? -step : step);
  turned_ += std::fabs(step);
}
