#pragma once
// Orbits its object round another object's world position at a fixed angular speed until more than a
// given angle has been turned, then calls back with itself. Clockwise on screen when mIsClock. The end
// test comes before each frame's step, so the orbit overshoots by at most one step; callers place the
// object exactly in the callback.
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Transform.h"

class RotatingItem : public engine::Component {
 public:
  using OnRotateOver = engine::Callback<void(RotatingItem*)>;

  void RotateAroundTarget(engine::Transform* target, float angle, bool isClock, OnRotateOver onRotateOver);

  // Degrees turned since the orbit began, whatever the start rotation.
  float Turned() const { return turned_; }

  bool mEnable = false;
  engine::Handle<engine::Transform> mTarget;
  bool mIsClock = false;
  float mAngle = 0;
  float mSpeed = 100;
  engine::Vector3 mOriginRotation;
  OnRotateOver mCallback;

  YELVO_FIELDS(RotatingItem, engine::Component, mIsClock, mAngle, mSpeed)

 protected:
  void Update() override;

 private:
  float turned_ = 0;
  engine::Vector3 pivot_;  // the target's last known world position, kept should it be destroyed
};
