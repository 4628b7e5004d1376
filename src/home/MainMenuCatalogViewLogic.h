#pragma once
// The home screen's menu drawer, sliding in from the right: the portrait (profile editor), settings,
// the account link and the skins of the town's slots; its trophy and help entries are always hidden.
// Counted; while open the top bar and the home screen show nothing.
#include "engine/scene/RectTransform.h"
#include "home/AccountEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class MainMenuCatalogViewData : public Orv::ViewData {};

class MainMenuCatalogViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/MainMenuCatalogView")

 public:
  static constexpr float openAnimTime = 0.23f;
  using AccountAction = AccountEntry::Action;
  // Resources incomplete -> the failure view; bound -> log out; logged in -> bind now; else log in.
  static constexpr AccountEntry::Rules kAccountRules{true, true};
  static AccountAction DecideAccount(bool resourcesComplete, bool bound, bool loggedIn, bool ios) {
    return AccountEntry::Decide(kAccountRules, {resourcesComplete, bound, loggedIn, ios});
  }

  engine::Handle<engine::RectTransform> contentArea, panel;
  engine::Handle<engine::Image> portraitImg, portraitBg;
  engine::Handle<engine::Button> accountBtn;
  engine::Handle<engine::GameObject> trophyEntry, helpEntry;
  engine::Handle<engine::Text> editText, settingText, accountEntryText, accountStatusText, cosplayText, helpText, peopleText,
      greyAccountText;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  void OnClickEditHead();
  void OnClickSetting();
  void OnClickFacebook();
  void OnClickCosplay();
  void OnClickRewardCup();
  void OnClickHelp();
  void OnClickClose();
  void OnUserInformation(int tag, const engine::EventData& data);
  void OnFbLogin(int tag, const engine::EventData& data);

 private:
  void RefreshAccount();
  void RefreshPortrait();
  float PanelWidth() const;

 public:
  YELVO_FIELDS(MainMenuCatalogViewLogic, Orv::BaseViewLogic, contentArea, panel, portraitImg, portraitBg, accountBtn,
               trophyEntry, helpEntry, editText, settingText, accountEntryText, accountStatusText, cosplayText, helpText,
               peopleText, greyAccountText)
};
