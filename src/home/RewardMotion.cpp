#include "home/RewardMotion.h"

#include "engine/scene/GameObject.h"

namespace tw = engine::tween;

tw::Tweener& RewardMotion::Jump(engine::Transform& t, engine::Vector3 to, float height, float duration) {
  const engine::Vector3 from = t.position();
  engine::Handle<engine::Transform> h(&t);
  return tw::DOVirtualFloat(0, 1, duration,
                            [h, from, to, height](float k) {
                              engine::Transform* m = h.Get();
                              if (!m) return;
                              engine::Vector3 p = from + (to - from) * k;
                              p.y += height * 4 * k * (1 - k);
                              m->set_position(p);
                            })
      .SetLink(&t.gameObject());
}

void RewardMotion::Bounce(engine::Transform& t) {
  struct Step {
    float x, y, seconds;
  };
  static constexpr Step kSteps[] = {{1.1f, 0.9f, 0.2f}, {0.9f, 1.1f, 0.1f}, {1.05f, 0.95f, 0.15f},
                                    {0.98f, 1.02f, 0.15f}, {1, 1, 0.1f}};
  // A button hidden by its shrink clip (the home buttons while a window has them away) stays hidden: a
  // bounce would end at full size and draw it back over the window.
  if (t.localScale().x < kHiddenScale || t.localScale().y < kHiddenScale) return;
  tw::Sequence& s = tw::NewSequence();
  for (const Step& step : kSteps) s.Append(tw::DOScale(t, engine::Vector3(step.x, step.y, 1), step.seconds));
  s.SetLink(&t.gameObject());
}
