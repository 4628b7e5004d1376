#pragma once
// The level screen's settings pop-up in the main build: music, sound-effect and notification switches,
// help, close, and home. Home is the only way out of an unfinished main-line level: it reports the
// level as closed, closes the pop-up, returns to the town behind the scene-change logo with the home
// pop-ups queued, then closes the level screen and the board view. A challenge level's home button
// hands over to the challenge's own leave dialog. Wheel input is off while it is open.
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class GameStageSettingViewData : public Orv::ViewData {
 public:
  // False when the pop-up was closed, true when the player left for home.
  std::function<void(bool)> action;
};

class GameStageSettingViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Game/Settings/GameStageSettingView")

 public:
  static constexpr float kCloseGameDelay = 0.7f;
  static constexpr const char* kTapNextKey = "SuccessView_TapNext";

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Transform> ContentBg;
  engine::Handle<engine::Text> TitleTxt;
  engine::Handle<engine::Button> CloseBtn, HelpBtn, BackMainBtn, MusicBtn, AudioBtn, NoticeBtn;
  engine::Handle<engine::Text> HelpText, HomeText;
  std::shared_ptr<GameStageSettingViewData> Data;
  bool m_IsCloseGame = false;

  void OnEnter() override;
  void OnExit() override;
  void OnAfterHide() override;
  void CloseCountCallBack() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action done) override;
  void ExitAnimation(engine::Action done) override;
  // The back key closes the pop-up as its close button does (the layout sets isBackPressed).
  void BackKeyClose() override { OnCloseClick(); }

  void InitView();
  void AddListener();
  void RemoveListener();
  void OnCloseClick();
  void OnClickHelp();
  void OnClickBackHome();
  void GoBackHomeLogic();
  void OnClickMusic();
  void OnClickAudio();
  void OnClickNotice();
  void UpdateMusicBtn();
  void UpdateAudioBtn();
  void UpdateNoticeBtn();
  void UpdateNoticeState(int tag, const engine::EventData& data);

  YELVO_FIELDS(GameStageSettingViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleTxt, CloseBtn, HelpBtn, BackMainBtn,
               MusicBtn, AudioBtn, NoticeBtn, HelpText, HomeText)

 private:
  void BindButtons(bool on);
};
