#pragma once
// The lucky wheel's advert prompt (layout "WheelADAlertView"): a title, a line and a skip hint over a
// panel; confirming runs the opener's callback, then the prompt closes with its exit animation. No screen
// opens it yet; it is ready for an advert spin that asks first.
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class WheelADAlertViewData : public Orv::ViewData {
 public:
  engine::Action SureCallback;  // may be empty
};

class WheelADAlertViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Wheel/WheelADAlertView")

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleText, DescText, SkipText;
  std::shared_ptr<WheelADAlertViewData> Data;

  void OnEnter() override;
  void OnExit() override {}
  void SetLocalization(int, const engine::EventData&) override {}
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnConfirm();
  void OnClickClose();

  YELVO_FIELDS(WheelADAlertViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleText, DescText, SkipText)
};
