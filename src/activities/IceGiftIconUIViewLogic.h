#pragma once
// The ice-breaker offer's home icon: the offer's picture by quality and lightning, its count-down every
// second while enabled and at once when it comes back from being put away; it closes the offer once the time is over and hides itself; a tap opens the
// offer pop-up (state 2).
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class SpecialGiftModel;

class IceGiftIconUIViewLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TextTime;
  engine::Handle<engine::GameObject> BtnIcon;
  engine::Handle<engine::Image> BtnImage;
  SpecialGiftModel* specialGiftModel = nullptr;

  void init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateTimer(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  void OnClickUI();
  // The icon's sprite by the offer's quality and whether its rewards hold the lightning booster.
  static const char* IconSprite(int quality, bool lightning);

  YELVO_FIELDS(IceGiftIconUIViewLogic, MainUIButtonLogic, TextTime, BtnIcon, BtnImage)
};
