#pragma once
// The fan page: a home icon that opens a pop-up whose button opens the game's fan page in the browser.
// Coming back to the game more than 2 seconds after that click closes the pop-up and grants the fan
// reward once (a reward chest of coins); the home icon goes when the reward is claimed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class FacebookFansViewData : public Orv::ViewData {};

class FacebookFansViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Account/FacebookFansView")

 public:
  static constexpr int64_t kReturnSeconds = 2;

  engine::Handle<engine::Image> ContentBg, GrayBg;
  engine::Handle<engine::Text> textTitle, textContent1, textContent2, textContent3, textButton, textCoin;
  int coinNum = 1;
  std::string url;
  int64_t clickFBBtnTime = 0;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  // Counted, but its closing does not move the home pop-up queue on.
  void CloseCountCallBack() override {}
  void OnClickPage();
  void OnClickClose();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickClose(); }
  // The app's pause notice (false: back in the foreground).
  void OnApplicationPause(bool paused);

  YELVO_FIELDS(FacebookFansViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, textTitle, textContent1, textContent2,
               textContent3, textButton, textCoin)

 protected:
  // The engine tells only the scene entry about pauses; the view watches the application's state.
  void Update() override;

 private:
  // Tells OnApplicationPause of a change of the application's state since the last look.
  void NoticeReturn();
  bool wasPaused = false;
};

class FacebookFansBtnLogic : public MainUIButtonLogic {
  YELVO_PREFAB_PATH("Prefab/Account/FacebookFansBtn")

 public:
  void OnClickFansBtn();

  YELVO_NO_FIELDS(FacebookFansBtnLogic, MainUIButtonLogic)
};
