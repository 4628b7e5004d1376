#pragma once
// One object flying along a quadratic curve from where it stood when the flight was made, through a
// middle control point, to an end point (world space) in a given time. A plain object driven by its
// owner (CurveMoveList) once a frame; it finishes exactly once: when the end is reached, or at once
// when the flying object is gone (the finish action then gets null).
#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Orv {

class CurveMove {
 public:
  using TransformAction = engine::Callback<void(engine::Transform*)>;

  CurveMove(engine::Transform* obj, engine::Vector3 middle, engine::Vector3 end, float duration,
            TransformAction finish, TransformAction start, bool ignoreZ);

  // (1 − t)² p0 + 2t(1 − t) p1 + t² p2 with t clamped to 0..1; kept in curPoint.
  engine::Vector3 GetCurvePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
  void FrameUpdate(float dt);
  bool IsMoving() const { return move; }

  engine::Vector3 fromPoint, middlePoint, endPoint;
  engine::Handle<engine::Transform> moveObj;
  TransformAction moveFinish;
  TransformAction startCallBack;
  float ticker = 0;
  float attackTime = 2;
  bool mignoreZ = false;
  bool move = false;
  engine::Vector3 curPoint;

 private:
  void Finish(engine::Transform* t);
};

}  // namespace Orv
