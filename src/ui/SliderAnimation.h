#pragma once
// Animates a progress bar (the slider on the same object) to a new value over a time, and keeps an
// optional marker on the end of the fill. PlayAnim while an animation runs retargets it: the bar
// moves from where it is to the newest value over the newest time, and every completion given along
// the way runs once, in call order, when the bar gets there.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"

namespace Orv {

class SliderAnimation : public engine::Component {
 public:
  // The slider, looked up again whenever it is missing.
  engine::Slider* SliderSelf();
  // At once, without moving the marker; nothing without a slider.
  void SetSliderValue(float value);
  float GetSliderValue();
  void SetExtensionGo(engine::GameObject* marker, bool vertical);
  void PlayAnim(float endValue, float duration, engine::Action onComplete);
  bool IsPlaying() const { return mIsPlayAnim; }

  engine::Handle<engine::Slider> mSlider;
  bool mIsPlayAnim = false;
  float mTimeCount = 0;
  engine::Handle<engine::GameObject> ExtensionGo;
  bool isVertical = false;

  YELVO_FIELDS(SliderAnimation, engine::Component, ExtensionGo, isVertical)

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The marker sits at −s/2 + s·v along the fill, s the bar's length, v its value.
  void PlaceExtension();
  void OnTweenComplete();

  engine::tween::TweenHandle tween_;
  std::vector<engine::Action> completions_;
};

}  // namespace Orv
