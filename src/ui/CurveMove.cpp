/*
 * Advances one flight by elapsed time: each update adds dt to the ticker, turns it into a curve
 * parameter and places the object. The move flag is set on construction and cleared by Finish,
 * after which updates do nothing.
 */
#include "ui/CurveMove.h"

#include "engine/scene/GameObject.h"

namespace Orv {

CurveMove::CurveMove(engine::Transform* obj, engine::Vector3 middle, engine::Vector3 end, float duration,
                     TransformAction finish, TransformAction start, bool ignoreZ)
    : middlePoint(middle),
      endPoint(end),
      moveObj(obj),
      moveFinish(std::move(finish)),
      startCallBack(std::move(start)),
      attackTime(duration),
      mignoreZ(ignoreZ),
      move(true) {
  if (obj) fromPoint = obj->position();
}

engine::Vector3 CurveMove::GetCurvePoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t) {
  t = engine::Mathf::Clamp01(t);
  const float u = 1 - t;
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the middle point bends the path without
  // lying on it.
  curPoint = p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
  return curPoint;
}

void CurveMove::Finish(engine::Transform* t) {
  // Cleared before the action, so an update made from inside it returns at once.
  move = false;
  moveFinish(t);
}

void CurveMove::FrameUpdate(float dt) {
  if (!move) return;
  engine::Transform* obj = moveObj.Get();
  if (!obj) {
    Finish(nullptr);
    return;
  }
  if (ticker == 0) startCallBack(obj);
  // The start action may have removed the object.
  obj = moveObj.Get();
  if (!obj) {
    Finish(nullptr);
    return;
  }
  ticker += dt;
  // A zero duration lands on the first frame instead of dividing by zero.
  const float t = attackTime > 0 ? engine::Mathf::Clamp01(ticker / attackTime) : 1.0f;
  const engine::Vector3 p = GetCurvePoint(fromPoint, middlePoint, endPoint, t);
  if (obj->position() != p) obj->set_position(p);
  // Comes after the world position is set, which would otherwise bring the curve's depth back.
  if (mignoreZ) {
    engine::Vector3 local = obj->localPosition();
    local.z = 0;
    obj->set_localPosition(local);
  }
  if (t >= 1) Finish(obj);
}

}  // namespace Orv
