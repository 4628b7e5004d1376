#pragma once
// The item alert: a title, a text, an item icon and a confirm button, or, with judgeAD, a rewarded
// video offer ("+" and the reward) in its place. While open the word game's input is locked
// (BAN_OPERTION), the home screen hides its own controls and, for coins or gems, the top bar shows only
// that counter. Close and confirm close with the exit motion and then call closeCallback or callback.
// The video button shows a ready video and closes as the close button does; with no video ready the
// alert stays and a two-second toast "Tip_NoADFill" shows. Opened animated, in DIALOG or POP.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AlertViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"

namespace Orv {

class AlertViewLogic : public BaseViewLogic, public IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Common/AlertView")
  static constexpr int kDefaultVideoReward = 25;
  static constexpr float kParticleDepth = -40;
  // How the alert was last closed: 1 by its close button, 2 through its advert button.
  static inline int closeType = 0;

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Image> ContentIcon;
  engine::Handle<engine::Text> TitleLb;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<engine::Text> ContentLb;
  engine::Handle<engine::Button> ConfirmButton;
  engine::Handle<engine::Button> ADButton;
  engine::Handle<engine::Text> ADRewardLb;
  std::shared_ptr<AlertViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnClickClose();
  void OnClickConfirm();
  void OnClickAD();

  YELVO_FIELDS(AlertViewLogic, BaseViewLogic, GrayBg, ContentBg, ContentIcon, TitleLb, CloseBtn, ContentLb,
               ConfirmButton, ADButton, ADRewardLb)

 private:
  void Fill();
  void SetUpParticleCover();
  bool ShowsCounter() const;
  // The animated close, then `after` (the view is torn down by then).
  void CloseThen(engine::Action after);
  // Closes as the close button does (closeCallback after the exit motion); closeType is set by the caller.
  void CloseByButton();

  bool closing_ = false;
};

}  // namespace Orv
