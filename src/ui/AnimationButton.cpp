/*
 * Chains three scale tweens on a left-button release and targets the sequence at the transform, so
 * that a kill by that target reaches it.
 */
#include "ui/AnimationButton.h"

#include "engine/tween/Tweens.h"

namespace Orv {
namespace tw = engine::tween;

void AnimationButton::OnPointerUp(engine::PointerEventData& e) {
  if (e.button != engine::InputButton::Left) return;
  engine::Transform& t = transform();
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(t, 1.2f, 0.1f));
  s.Append(tw::DOScale(t, 0.9f, 0.2f));
  s.Append(tw::DOScale(t, 1.0f, 0.15f));
  s.SetTarget(&t);
}

}  // namespace Orv
