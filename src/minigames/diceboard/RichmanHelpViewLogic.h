#pragma once
// The dice board's help: an illustrated page with the word "complete" pictured in the game's language.
// Taps on close are ignored while the opening clip plays; a layout without a clip finishes that step at
// once, so the touch mask never stays up, and a help opened without its opening clip closes at once.
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class RichmanHelpViewData : public Orv::ViewData {};

class RichmanHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Richman/RichmanHelpView")

 public:
  static constexpr const char* kBeginClip = "RichmanHelpView_begin_ani";
  static constexpr const char* kOverClip = "RichmanHelpView_over_ani";

  engine::Handle<engine::Transform> GrayBg;
  engine::Handle<engine::Image> CompleteImg;
  engine::Handle<engine::Text> lbTitle, lbCompleteLevel, lbIcon1, lbIcon2, lbReward, lbLetsGo, lbClick;
  engine::Handle<engine::Animation> anim;
  bool mIsPlayAnim = true;

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override {}
  // Shown: after the opening clip, or at once when the help was opened without it.
  void OnAfterShow() override { mIsPlayAnim = false; }
  void OnClickClose();

  YELVO_FIELDS(RichmanHelpViewLogic, Orv::BaseViewLogic, GrayBg, CompleteImg, lbTitle, lbCompleteLevel, lbIcon1, lbIcon2,
               lbReward, lbLetsGo, lbClick, anim)

 private:
  void PlayClipThen(const char* clip, bool mask, engine::Action onComplete);
};
