#pragma once
// The star guide, opened from the top bar's star counter: how stars are earned. It cannot be closed
// before its enter clip has played, and ignores taps while its exit plays. Counted. While it covers the
// level results their star effect hides (CHANGE_SUCCESS_VIEW_STAR).
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class StarObtainViewData : public Orv::ViewData {};

class StarObtainViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/StarObtainView")

 public:
  engine::Handle<engine::Image> CompleteImg, GrayBg;
  engine::Handle<engine::Text> BeatLevels, EarnStarts, CompleteTask, LetsGo, Continue;
  engine::Handle<engine::Animation> ViewAnim;
  std::string BeginClip = "StarObtainView_begin_ani";
  std::string OverClip = "StarObtainView_over_ani";
  bool mIsPlayAnim = false;

  void OnEnter() override;
  void OnExit() override;
  // Shown without an enter animation the guide is closable at once.
  void OnAfterShow() override { mIsPlayAnim = false; }
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnCloseClick();

 private:
  float ClipLength(const std::string& clip) const;

 public:
  YELVO_FIELDS(StarObtainViewLogic, Orv::BaseViewLogic, CompleteImg, GrayBg, BeatLevels, EarnStarts, CompleteTask, LetsGo,
               Continue, ViewAnim, BeginClip, OverClip)
};
