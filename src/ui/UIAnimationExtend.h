#pragma once
// Chained scale steps and moves along point paths made from quadratic Bezier curves (reward and star
// flights). Stateless; the tweens live in the tween library.
#include <optional>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "ui/AnimInformation.h"

namespace Orv {

class UIAnimationExtend {
 public:
  // Runs the steps one after another; each step's callBack runs when it ends, before the next starts.
  // An empty entry ends the chain there.
  static void DoScaleAnim(engine::Transform& target, const std::vector<std::optional<AnimInformation>>& steps);
  // segmentNum points B(i / segmentNum), i = 1..segmentNum: the start point is not in the list, the
  // last entry is the end point; with ignoreZ every point takes the end point's z.
  static std::vector<engine::Vector3> GetBeizerList(engine::Vector3 start, engine::Vector3 control,
                                                    engine::Vector3 end, int segmentNum, bool ignoreZ);
  // The quadratic curve through p0 towards p1 to p2 (three points, whatever the name says).
  static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                   engine::Vector3 p2);
  // Moves the target's world position through the points (straight lines, full 3D, resolution 10);
  // at the end calls complete(index) and, with destorySelf, destroys the target's object.
  static void DoLocalMovePathAnim(engine::Transform& target, const std::vector<engine::Vector3>& points,
                                  float duration, float delay, engine::Callback<void(int)> complete, int index,
                                  engine::tween::Ease ease, bool destorySelf);
};

}  // namespace Orv
