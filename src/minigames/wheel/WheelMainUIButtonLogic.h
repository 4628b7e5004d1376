#pragma once
// The daily lucky wheel's icon on the home screen (layout "WheelPosition"), shown while the wheel is open;
// a tap opens the wheel's screen.
#include "engine/anim/Animation.h"
#include "home/MainUIButtonLogic.h"

class WheelMainUIButtonLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Animation> wheelAnim;  // optional

  void PlayAim(bool show) override;
  void onClickWheel();

  YELVO_FIELDS(WheelMainUIButtonLogic, MainUIButtonLogic, wheelAnim)
};
