/*
 * Runs the home menu drawer: it slides a panel in and out, fills the labels, portrait and account
 * state, and sends each entry's click to its view or native call. OnEnter places the panel,
 * registers two listeners and pushes empty sub-cells on the top bar and the home screen; OnExit
 * has to undo the listeners and both pushes. The user-information and login events run the same
 * refresh helpers as the opening does, so the drawer follows changes made while it is open.
 * Closing raises the event on which the home pop-up queue goes on.
 */
#include "home/MainMenuCatalogViewLogic.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "boot/res/ResLoader.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/PlayerPortrait.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "server/FacebookModel.h"
#include "skins/CosplayViewLogic.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;
using Self = MainMenuCatalogViewLogic;

namespace {
void SetText(const engine::Handle<engine::Text>& h, const char* key) {
  if (engine::Text* t = h.Get()) t->text = LocalizedLang::GetUIValueByKey(key);
}
}  // namespace

// Gives 0 without a panel. Both animations use this width as their travel, so it has to be read
// while the panel is laid out.
float Self::PanelWidth() const {
  const engine::RectTransform* p = panel.Get();
  return p ? p->rect().width : 0;
}

void Self::OnEnter() {
  if (engine::RectTransform* p = panel.Get()) {
    // EnterAnimation slides from this position, so it must be set first. With a content area 1000
    // wide and a panel 400 wide, the panel starts at x 500, comes in to 100, and ExitAnimation
    // takes it back to 500.
    const float half = contentArea.Get() ? contentArea->rect().width / 2 : 0;
    p->set_anchoredPosition({half, 0});
  }
  AddEventListener(UserEventType::UPDATE_USER_INFORMATION, engine::Bind(this, &Self::OnUserInformation));
  if (engine::GameObject* o = trophyEntry.Get()) o->SetActive(false);
  RefreshPortrait();
  RefreshAccount();
  AddEventListener(UserEventType::FB_LOGIN, engine::Bind(this, &Self::OnFbLogin));
  // Both pushes are keyed by this game object; OnExit pops them by the same key.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  if (engine::GameObject* o = helpEntry.Get()) o->SetActive(false);
}

void Self::SetLocalization(int, const engine::EventData&) {
  SetText(editText, "EditInfo");
  SetText(settingText, "Title_Setting");
  SetText(accountEntryText, "Facebook");
  SetText(cosplayText, "Menu_Cosplay");
  SetText(helpText, "Help");
  SetText(peopleText, "Prosperity_Lock_Character");
  SetText(greyAccountText, "Facebook");
  // The status text depends on the login state and not on a fixed key, so a language change has to
  // work it out again.
  RefreshAccount();
}

void Self::RefreshAccount() { AccountEntry::RefreshLogin(accountStatusText.Get(), accountBtn.Get()); }

void Self::RefreshPortrait() {
  // A portrait id without an album row leaves the layout's pictures.
  const UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  // The loader is made at the first refresh and kept, so later portrait changes go through the
  // same one. Without a user model the portrait id falls back to 0.
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  PlayerPortrait::Show(*resLoader, PlayerPortrait::Name(user ? user->CharacterID() : 0), portraitImg.Get(), portraitBg.Get(), true);
}

void Self::OnUserInformation(int, const engine::EventData&) { RefreshPortrait(); }

void Self::OnFbLogin(int, const engine::EventData&) { RefreshAccount(); }

void Self::OnClickEditHead() {
  Orv::ViewManager::Instance().ShowView<ChangeCharacterInfoViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void Self::OnClickSetting() {
  if (GameConst::GAME_TYPE == GameConstType::SUB) {
    Orv::ViewManager::Instance().ShowView<GameSingleSettingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
    return;
  }
  auto d = std::make_shared<GameSettingNewViewData>();
  d->mainMenuLogic = this;
  Orv::ViewManager::Instance().ShowView<GameSettingNewViewLogic>(d, Orv::ViewManager::ViewLayer::POP, true);
}

void Self::OnClickFacebook() { AccountEntry::Click(kAccountRules, "MainMenuCatalog"); }

void Self::OnClickCosplay() {
  if (GuideManager::Instance().IsFinishCosplayAnim()) {
    // The decoration view opens once the menu has gone.
    CloseViewAin(engine::Action::Forever([] {
                   Orv::ViewManager::Instance().ShowView<CosplayViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
                 }, "MainMenuCatalog.Cosplay"),
                 false);
    return;
  }
  // Until the cosplay guide step is finished the tap is answered by a toast, and the menu stays
  // open.
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey("Menu_Cosplay_Locked_Tips"), 2),
      Orv::ViewManager::ViewLayer::POP);
}

void Self::OnClickRewardCup() { engine::Debug::Log("MainMenuCatalog: the trophy entry has nothing to open"); }

void Self::OnClickHelp() {
  AnalyticInit::OnEvent("g_help_click", "");
  Orv::CallTrace::Record("NativeManager.ShowFAQs");
  if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->ShowFAQs();
}

void Self::OnClickClose() { CloseViewAin(); }

void Self::EnterAnimation(engine::Action onComplete) {
  // The touch mask blocks input during the slide. Both ways out of this method must take it down
  // again, the one without a panel too, or the screen would stay blocked.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  engine::RectTransform* p = panel.Get();
  if (!p) {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    if (onComplete) onComplete();
    return;
  }
  tw::DOAnchorPosX(*p, p->anchoredPosition().x - PanelWidth(), openAnimTime)
      .SetEase(tw::Ease::InSine)
      .OnComplete(engine::Action::Forever([onComplete] {
        // The completion runs while the mask is still up, so no tap gets in between the end of the
        // slide and the caller's own step.
        if (onComplete) onComplete();
        Orv::ViewManager::Instance().SetTouchMaskVisible(false);
      }));
}

void Self::ExitAnimation(engine::Action onComplete) {
  engine::RectTransform* p = panel.Get();
  if (!p) {
    if (onComplete) onComplete();
    return;
  }
  tw::DOAnchorPosX(*p, p->anchoredPosition().x + PanelWidth(), openAnimTime).SetEase(tw::Ease::OutSine).OnComplete(onComplete);
}

void Self::OnExit() {
  RemoveEventListener(UserEventType::UPDATE_USER_INFORMATION);
  RemoveEventListener(UserEventType::FB_LOGIN);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

// Runs when the counted view closes; the pop-up queue waits for this event before it asks for the
// next pop-up.
void Self::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
