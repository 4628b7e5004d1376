#pragma once
// The settings pop-up of the main build: music, sound effects and notifications, the player id (copied
// on a tap), the language chooser, support mail, the account link and the about page. Counted; while
// open the top bar and the home screen show nothing. The decisions it makes are static so the rules
// can be read (and tested) apart from the view.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "home/AccountEntry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class GameSettingNewViewData : public Orv::ViewData {
 public:
  engine::Handle<Orv::BaseViewLogic> mainMenuLogic;
};

class GameSettingNewViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/GameSettingNewView")

 public:
  // "ON" exactly when the stored switch is on and the platform allows notifications.
  static std::string NoticeLabel(bool storedOn, bool permission);
  // The language button is usable only when the package language is "en" and the build configuration
  // lists more than one language under "en" / "language".
  static bool LanguageButtonEnabled(const std::string& packLanguage, const std::string& packageConfigJson);
  // The id label of the main view: "id:" and the whole id.
  static std::string UserIdLabel(const std::string& id);
  // The older view's id: longer than 8 characters as "id:" + first 4 + "..." + last 4, else unchanged.
  static std::string ShortUserId(const std::string& id);
  using AccountAction = AccountEntry::Action;
  // Bound -> log out; logged in but not bound -> nothing (asked already); else log in.
  static constexpr AccountEntry::Rules kAccountRules{false, false};
  static AccountAction DecideAccount(bool bound, bool loggedIn, bool ios) {
    return AccountEntry::Decide(kAccountRules, {true, bound, loggedIn, ios});
  }

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> titleText, mailText, languageText, noticeText, noticeStateText, userIdText, copyText,
      accountText;
  // The about button's label and the captions under the music and sound-effect switches.
  engine::Handle<engine::Text> aboutText, musicText, effectText;
  engine::Handle<engine::Button> languageBtn, musicBtn, effectBtn, accountBtn;
  std::shared_ptr<GameSettingNewViewData> Data;
  bool isClickBtn = false;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void OnCloseClick();
  void OnClickMail();
  void OnClickSelectLang();
  void OnClickNotifications();
  void OnClickAudio();
  void OnClickMusic();
  void OnClickAbout();
  void OnClickUserId();
  void OnClickFaceBook();
  void OnNoticeSetUpdate(int tag, const engine::EventData& data);
  void OnFbLogin(int tag, const engine::EventData& data);

 private:
  void RefreshSwitches();
  void RefreshAccount();

 public:
  YELVO_FIELDS(GameSettingNewViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, titleText, mailText, languageText, noticeText,
               noticeStateText, userIdText, copyText, accountText, aboutText, musicText, effectText, languageBtn, musicBtn,
               effectBtn, accountBtn)
};
