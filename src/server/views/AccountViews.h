#pragma once
// The pop-ups of the account binding: the login pop-up the home pop-up queue offers, the provider
// choice (iPhones), the failure pop-up and the log-out confirmation. The counted ones raise
// MAIN_POP_CLOSE_SHOW when they have closed, so the home pop-up queue goes on.
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "server/FacebookModel.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class ThirdLoginViewData : public Orv::ViewData {
 public:
  engine::Action loginCallback;  // after a successful login; may be empty
  FacebookBindViewFrom FromView = FacebookBindViewFrom::LoadingView;
};

class FacebookLoginFailViewLogicData : public Orv::ViewData {
 public:
  bool UnHotUpdatedTipsView = false;  // the not-updated mode: one confirm button and its own text
};

// The shared start of a Facebook login whose success asks the sync service to bind.
struct AccountLogin {
  static void FacebookLoginThenBind();
};

struct AccountViewParts {
  // TOP_ADD_SUB_UPDATE with each item paired with 0.
  static void RaiseTopAdd(const std::vector<TopUIInfoType>& items);
};

class FacebookLoginViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Account/FacebookLoginView")

 public:
  static constexpr const char* kBeginClip = "FacebookLoginView_begin_ani";
  static constexpr const char* kIdleClip = "FacebookLoginView_idle_ani";
  static constexpr const char* kOverClip = "FacebookLoginView_over_ani";

  engine::Handle<engine::Image> ContentBg, GrayBg;
  engine::Handle<engine::Text> textTitle, textReward, textContent, textLogin;
  engine::Handle<engine::Animation> Animation;
  bool isCloseing = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickLogin();
  void OnClickClose();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickClose(); }
  // The closing clip, then the view closes; without the clip it closes at once (a counted view that
  // cannot close would hold the home pop-up queue for good).
  void PlayCloseAnimation();

  YELVO_FIELDS(FacebookLoginViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, textTitle, textReward, textContent, textLogin,
               Animation)

 private:
  void OnFbLogin(int tag, const engine::EventData& data);
};

class ThirdLoginViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Account/ThirdLoginView")

 public:
  engine::Handle<engine::Text> textTitle, textContent, textReward, textApple, textFacebook;
  std::shared_ptr<ThirdLoginViewData> Data;

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickApple();
  void OnClickFacebook();
  void OnClickClose();
  // The back key closes at once, as the close button does.
  void BackKeyClose() override { OnClickClose(); }

  YELVO_FIELDS(ThirdLoginViewLogic, Orv::BaseViewLogic, textTitle, textContent, textReward, textApple, textFacebook)
};

class FacebookLoginFailViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Account/FacebookLoginFailView")

 public:
  engine::Handle<engine::Image> ContentBg, GrayBg;
  engine::Handle<engine::Text> textContent, textCancel, textRetry, textConfirm;
  engine::Handle<engine::Button> btnCancel, btnRetry, btnConfirm;
  std::shared_ptr<FacebookLoginFailViewLogicData> Data;

  void Awake() override;
  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickCancel();
  void BackKeyClose() override { OnClickCancel(); }
  void OnClickConfirm();
  void OnClickRetry();

  YELVO_FIELDS(FacebookLoginFailViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, textContent, textCancel, textRetry,
               textConfirm, btnCancel, btnRetry, btnConfirm)

 private:
  // On the title screen the view keeps its own canvas (sorting layer "UI"); elsewhere it draws and
  // takes input as part of the layer it opens in.
  void ApplyCanvasRule();
};

class FacebookLogoutViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Account/FacebookLogoutView")

 public:
  engine::Handle<engine::Image> ContentBg, GrayBg;
  engine::Handle<engine::Text> textContent, textCancel, textConfirm;

  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickCancel();
  void OnClickLogout();
  // The back key answers as the cancel button does.
  void BackKeyClose() override { OnClickCancel(); }

  YELVO_FIELDS(FacebookLogoutViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, textContent, textCancel, textConfirm)
};
