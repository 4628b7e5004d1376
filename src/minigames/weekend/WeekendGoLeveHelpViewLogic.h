#pragma once
// The weekend event's page of rules (layout "WeekendGoLeveHelpView"): a picture in the game's language and
// four lines, brought in and out by two clips. Taps are ignored while a clip plays.
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class WeekendGoLeveHelpViewData : public Orv::ViewData {};

class WeekendGoLeveHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Weekend/WeekendGoLeveHelpView")
  static constexpr const char* BeginClip = "WeekendGoLeveHelpView_begin_ani";
  static constexpr const char* OverClip = "WeekendGoLeveHelpView_over_ani";

  engine::Handle<engine::Image> CompleteImg, GrayBg;
  engine::Handle<engine::Text> lbCompleteLevel, lbFlower, lbReward, lbLetsGo, lbClick;
  engine::Handle<engine::Animation> animation;
  bool mIsPlayAnim = false;

  void OnEnter() override;
  void OnExit() override { Orv::BaseViewLogic::OnExit(); }
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override {}
  void OnClickClose();
  void BackKeyClose() override { OnClickClose(); }

  YELVO_FIELDS(WeekendGoLeveHelpViewLogic, Orv::BaseViewLogic, CompleteImg, GrayBg, lbCompleteLevel, lbFlower, lbReward,
               lbLetsGo, lbClick, animation)

 private:
  // Plays the clip and runs `done` once its length has passed.
  void PlayClip(const char* clip, engine::Action done);
};
