#pragma once
// The daily wheel's home icon: a tap opens the wheel; the plate under it, like every event icon's,
// reads what a tap gives (today's free spin, or a spin).
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class WheelMainUIButtonLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Animation> wheelAnim;  // optional
  engine::Handle<engine::Text> TimeLab;         // the plate's label

  void init() override;
  void OnEnable() override;
  void PlayAim(bool show) override;
  void onClickWheel();
  void UpdateLabel();

  YELVO_FIELDS(WheelMainUIButtonLogic, MainUIButtonLogic, wheelAnim, TimeLab)
};
