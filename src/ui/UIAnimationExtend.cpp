/*
 * Chains scale tweens through their completion callbacks and turns quadratic curves into point
 * lists that a path tween can follow. DoScaleAnim copies the steps into a shared queue, and
 * RunNextStep takes one off, plays it and calls itself when it ends. The pending callback keeps
 * the queue alive, so no object has to own the chain.
 */
#include "ui/UIAnimationExtend.h"

#include <deque>
#include <memory>

#include "engine/tween/Tweens.h"

namespace Orv {
namespace tw = engine::tween;

namespace {
using Steps = std::deque<std::optional<AnimInformation>>;

// The chain stops without a further callback when the queue is empty, its front entry is empty or
// the target is gone. The target travels as a handle because it may be destroyed between steps.
void RunNextStep(engine::Handle<engine::Transform> target, std::shared_ptr<Steps> steps) {
  if (steps->empty() || !steps->front()) return;
  engine::Transform* t = target.Get();
  if (!t) return;
  // Copied out first, since pop_front destroys the entry.
  AnimInformation step = *steps->front();
  steps->pop_front();
  tw::DOScale(*t, step.endValue, step.durationTime)
      .SetEase(step.ease)
      .OnComplete(engine::Action::Forever([target, steps, cb = step.callBack] {
        cb();
        RunNextStep(target, steps);
      }));
}
}  // namespace

void UIAnimationExtend::DoScaleAnim(engine::Transform& target,
                                    const std::vector<std::optional<AnimInformation>>& steps) {
  if (steps.empty()) return;
  RunNextStep(&target, std::make_shared<Steps>(steps.begin(), steps.end()));
}

engine::Vector3 UIAnimationExtend::CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                             engine::Vector3 p2) {
  const float u = 1 - t;
  // The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so heights 0, 4, 0 give 2, and
  // the curve bends towards p1 without reaching it.
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<engine::Vector3> UIAnimationExtend::GetBeizerList(engine::Vector3 start, engine::Vector3 control,
                                                              engine::Vector3 end, int segmentNum, bool ignoreZ) {
  std::vector<engine::Vector3> points;
  // Also keeps a negative count from turning into a huge size in reserve.
  if (segmentNum <= 0) return points;
  points.reserve(static_cast<size_t>(segmentNum));
  for (int i = 1; i <= segmentNum; ++i) {
    // Dividing anew for each point, rather than adding up a step, makes the last t exactly 1.
    const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
    engine::Vector3 p = CalculateCubicBezierPoint(t, start, control, end);
    if (ignoreZ) p.z = end.z;
    points.push_back(p);
  }
  return points;
}

void UIAnimationExtend::DoLocalMovePathAnim(engine::Transform& target, const std::vector<engine::Vector3>& points,
                                            float duration, float delay, engine::Callback<void(int)> complete,
                                            int index, tw::Ease ease, bool destorySelf) {
  engine::Handle<engine::GameObject> obj(&target.gameObject());
  tw::DOPath(target, points, duration, tw::PathType::Linear, tw::PathMode::Full3D, 10)
      .SetDelay(delay)
      .SetEase(ease)
      .OnComplete(engine::Action::Forever([complete, index, destorySelf, obj] {
        // Runs before the destroy, so the callback can still use the object; the handle then
        // covers an object that is already gone.
        complete(index);
        if (destorySelf)
          if (engine::GameObject* go = obj.Get()) engine::Destroy(go);
      }));
}

}  // namespace Orv
