/*
 * Runs a slider through a tween that never touches the slider itself. PlayAnim tweens mTimeCount,
 * Update copies that number to the slider and places the marker each frame while mIsPlayAnim is
 * set, and OnTweenComplete writes the final value before it runs the collected completions.
 */
#include "ui/SliderAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Orv {

void SliderAnimation::Awake() { mSlider = GetComponent<engine::Slider>(); }

engine::Slider* SliderAnimation::SliderSelf() {
  if (!mSlider.Get()) mSlider = GetComponent<engine::Slider>();
  return mSlider.Get();
}

void SliderAnimation::SetSliderValue(float value) {
  if (engine::Slider* s = SliderSelf()) s->set_value(value);
}

float SliderAnimation::GetSliderValue() {
  engine::Slider* s = SliderSelf();
  return s ? s->value() : 0.0f;
}

void SliderAnimation::SetExtensionGo(engine::GameObject* marker, bool vertical) {
  ExtensionGo = marker;
  isVertical = vertical;
}

void SliderAnimation::PlaceExtension() {
  engine::GameObject* marker = ExtensionGo.Get();
  engine::Slider* s = SliderSelf();
  if (!marker || !s) return;
  engine::RectTransform* rt = s->rectTransform();
  if (!rt) return;
  const float size = isVertical ? rt->sizeDelta().y : rt->sizeDelta().x;
  const float v = s->value();
  // The other two coordinates keep their values. For a length of 200 and a value of 0.75 the
  // marker lands at -100 + 150 = 50, which takes the bar's centre as the origin.
  engine::Vector3 p = marker->transform().localPosition();
  (isVertical ? p.y : p.x) = -0.5f * size + size * v;
  marker->transform().set_localPosition(p);
}

void SliderAnimation::PlayAnim(float endValue, float duration, engine::Action onComplete) {
  engine::Slider* s = SliderSelf();
  if (!s) {
    // With no slider there is nothing to animate, so the caller is told at once and does not wait
    // for an end that cannot come.
    onComplete();
    return;
  }
  if (onComplete) completions_.push_back(std::move(onComplete));
  if (mIsPlayAnim) {
    // Retarget from the value reached so far; the old completion waits with the new one.
    tween_.Kill(false);
  } else {
    mIsPlayAnim = true;
    // Only a fresh start reads the slider; a retarget goes on from mTimeCount, which may be ahead
    // of what the slider shows.
    mTimeCount = s->value();
    PlaceExtension();
  }
  tween_ = engine::tween::To([this] { return mTimeCount; }, [this](float v) { mTimeCount = v; }, endValue, duration)
               .SetTarget(this)
               .SetLink(this)
               .OnComplete(engine::Action::Owned(this, "SliderAnimation.complete", [this] { OnTweenComplete(); }));
}

void SliderAnimation::OnTweenComplete() {
  // Cleared before the completions run, so one that calls PlayAnim starts a new animation and does
  // not retarget the finished one.
  mIsPlayAnim = false;
  tween_.Reset();
  // The tween's last step lands after this frame's copy; show the end value now, not a frame late.
  if (engine::Slider* s = SliderSelf()) {
    s->set_value(mTimeCount);
    PlaceExtension();
  }
  std::vector<engine::Action> done;
  // The swap empties the member first: a completion that calls PlayAnim adds to completions_,
  // which would otherwise invalidate the loop over it.
  done.swap(completions_);
  for (const engine::Action& a : done) a();
}

void SliderAnimation::Update() {
  if (!mIsPlayAnim) return;
  engine::Slider* s = SliderSelf();
  if (!s) return;
  s->set_value(mTimeCount);
  PlaceExtension();
}

}  // namespace Orv
