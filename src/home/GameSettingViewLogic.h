#pragma once
// The older settings pop-up, reachable only by name from command scripts: the portrait with its edit
// button (the profile editor), music, sound effects and notifications, the short player id (copied on a
// tap), support mail and the privacy page. Its account and language buttons do nothing. Counted; while
// open the top bar and the home screen show nothing.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class GameSettingViewData : public Orv::ViewData {};

class GameSettingViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/GameSettingView")

 public:
  engine::Handle<engine::Image> GrayBg, ContentBg, portraitImg;
  engine::Handle<engine::Text> titleText, userIdText, accountText;
  engine::Handle<engine::Button> closeBtn, editBtn, helpBtn, privacyBtn, accountBtn, languageBtn, musicBtn, effectBtn,
      noticeBtn, userIdBtn;
  bool isClickBtn = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void OnCloseClick();
  void OnChangeInfo();
  void OnClickHelp();
  void OnClickPrivacy();
  void OnClickMusic();
  void OnClickAudio();
  void OnClickNotice();
  void OnClickUserId();
  void OnUserInformation(int tag, const engine::EventData& data);
  void OnNoticeSetUpdate(int tag, const engine::EventData& data);
  void OnFbLogin(int tag, const engine::EventData& data);

 private:
  void Wire(bool on);
  void RefreshSwitches();
  void RefreshPortrait();
  void RefreshAccount();

 public:
  YELVO_FIELDS(GameSettingViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, portraitImg, titleText, userIdText, accountText,
               closeBtn, editBtn, helpBtn, privacyBtn, accountBtn, languageBtn, musicBtn, effectBtn, noticeBtn, userIdBtn)
};
