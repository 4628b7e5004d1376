#pragma once
// Turns its object by an angle in a given time, either about a point (position and rotation swing
// round it) or about its own axis, then calls back with itself. The flag picks the axis: (0, 0, 1) when
// true, (0, 0, -1) when false, so a positive angle with the flag set turns counter-clockwise on screen.
// A time of 0 or less turns at once.
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Transform.h"

class RotateAroundItem : public engine::Component {
 public:
  using OnOver = engine::Callback<void(RotateAroundItem*)>;

  void BeginRotate(engine::Vector3 targetPos, float angle, float time, bool isClock, OnOver onOver);
  void BeginRotate(engine::Transform* targetTransform, float angle, float time, bool isClock, OnOver onOver);

  static engine::Vector3 AxisOf(bool isClock) { return isClock ? engine::Vector3{0, 0, 1} : engine::Vector3{0, 0, -1}; }

  float m_curTime = 0;
  float m_rotateTime = 0;
  float m_angle = 0;
  engine::Vector3 m_targetPos;
  bool m_canRotate = false;
  OnOver m_onOver;
  bool m_isClock = false;
  engine::Vector3 m_endRotation;
  engine::Handle<engine::Transform> targetTrans;

  YELVO_FIELDS(RotateAroundItem, engine::Component, m_rotateTime, m_angle, m_targetPos, m_isClock)

 protected:
  void Update() override;

 private:
  // Turns at once about `pivot`; false when the turn is timed instead.
  bool TurnAtOnce(engine::Vector3 pivot, float angle, float time, bool isClock, const OnOver& onOver);
  void Begin(float angle, float time, bool isClock, OnOver onOver);

  bool aboutOwnAxis_ = false;  // the timed turn of the object variant: position unchanged
};
