/*
 * Plays the hop as one tween sequence on the button's transform, started by a left-button release.
 */
#include "ui/ButtonJump.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Orv {
namespace tw = engine::tween;

void ButtonJump::OnPointerDown(engine::PointerEventData&) {}

void ButtonJump::OnPointerUp(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left) return;
  engine::Transform& t = transform();
  // Stopping the running hop and returning to zero keeps quick releases from adding up; the button
  // must therefore rest at local position zero.
  tw::Kill(t, false);
  t.set_localPosition(engine::Vector3::zero());
  float h = jumpValue;
  // Zero means unset: a rectangle 100 high then gives hops of 18, 9 and 3.6.
  if (h == 0) {
    engine::RectTransform* rt = rectTransform();
    h = rt ? rt->rect().height * 0.18f : 0.0f;
  }
  struct Hop {
    float height;
    float seconds;
    tw::Ease ease;
  };
  const Hop hops[] = {{h, 0.15f, tw::Ease::OutCubic},        {0, 0.15f, tw::Ease::InCubic},
                      {0.5f * h, 0.15f, tw::Ease::OutCubic}, {0, 0.15f, tw::Ease::InCubic},
                      {0.2f * h, 0.1f, tw::Ease::OutCubic},  {0, 0.1f, tw::Ease::InCubic}};
  tw::Sequence& s = tw::NewSequence();
  // Each step waits as long as its move takes, so the moves follow one another.
  for (const Hop& hop : hops) s.Append(tw::DOLocalMoveY(t, hop.height, hop.seconds).SetEase(hop.ease));
  s.SetTarget(&t);
}

}  // namespace Orv
