#pragma once
// The compact settings pop-up of the word-game-only build: music, sound effects and notifications as
// coloured buttons with grey twins, support mail, share, and the terms and privacy pages. Not counted;
// it leaves the top bar and the home screen as they are. Listeners are attached in code.
//
// Turning notifications on needs the platform's permission: without it the click asks for the
// permission (the design stored the switch as on and kept showing it off).
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class GameSingleSettingViewData : public Orv::ViewData {};

class GameSingleSettingViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Home/GameSingleSettingView")

 public:
  static constexpr const char* kTermsUrl = "https://yelvo.example/terms";
  static constexpr const char* kPrivacyUrl = "https://yelvo.example/privacy";

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Button> closeBtn, contactBtn, shareBtn, termsBtn, privacyBtn;
  engine::Handle<engine::Button> musicBtn, musicGreyBtn, effectBtn, effectGreyBtn, noticeBtn, noticeGreyBtn;
  bool isClickBtn = false;

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  void OnCloseClick();
  void OnClickContact();
  void OnClickShare();
  void OnClickMusic();
  void OnClickAudio();
  void OnClickNotice();
  void OnClickTerms();
  void OnClickPrivacy();

 private:
  void Refresh();
  void Wire(bool on);

 public:
  YELVO_FIELDS(GameSingleSettingViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, closeBtn, contactBtn, shareBtn, termsBtn,
               privacyBtn, musicBtn, musicGreyBtn, effectBtn, effectGreyBtn, noticeBtn, noticeGreyBtn)
};
