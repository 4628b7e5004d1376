/*
 * Runs the settings pop-up: OnEnter fills it and registers it with the top bar and home screen,
 * the click handlers change a setting or open another view, and OnExit undoes the registrations.
 * The switches are redrawn from what UserDefault stores, so a handler changes the setting first
 * and calls RefreshSwitches after. Two events reach the open view from outside, a change of the
 * notification setting and a Facebook login, and each redraws its own part. Most of the work on
 * settings, mail and the account is handed to SettingsActions and AccountEntry, which the older
 * settings view uses too.
 */
#include "home/GameSettingNewViewLogic.h"

#include "core/EventTriggerListener.h"

#include <nlohmann/json.hpp>

#include "boot/PackConfigVO.h"
#include "core/CallTrace.h"
#include "core/EventTriggerListener.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserDefault.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "home/GameSettingNewHelpViewLogic.h"
#include "home/HomeViewParts.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/PlayerPortrait.h"
#include "home/SettingsActions.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "server/FacebookModel.h"
#include "ui/AudioManager.h"
#include "ui/ChooseLanguageViewLogic.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

using Self = GameSettingNewViewLogic;

namespace {
// A borrowed pointer that can be null, so callers test it before use.
UserDataModel* User() { return ObjectManager::GetInstance().userDataModel.get(); }
}  // namespace

std::string Self::NoticeLabel(bool storedOn, bool permission) { return storedOn && permission ? "ON" : "OFF"; }

bool Self::LanguageButtonEnabled(const std::string& packLanguage, const std::string& packageConfigJson) {
  if (packLanguage != "en") return false;
  engine::json::Value v;
  // Text that doesn't parse, a root that isn't an object or a missing "en" entry all end in false:
  // a bad configuration greys out the button and doesn't stop the view from opening.
  if (!engine::json::TryParseQuiet(packageConfigJson, v) || !v.is_object()) return false;
  const auto en = v.find("en");
  if (en == v.end() || !en->is_object()) return false;
  const auto list = en->find("language");
  // {"en":{"language":["en","fr"]}} gives true; a list with one entry, or a string in place of the
  // list, gives false.
  return list != en->end() && list->is_array() && list->size() > 1;
}

std::string Self::UserIdLabel(const std::string& id) { return "id:" + id; }

std::string Self::ShortUserId(const std::string& id) {
  // Length and cuts go through Utf8 rather than std::string, so they work on characters and don't
  // split one that takes several bytes.
  const size_t n = engine::Utf8::Length(id);
  if (n <= 8) return id;
  // From 9 characters on, the first four and last four can't overlap: "123456789" becomes
  // "id:1234...6789". An id of 8 or fewer returns above without the "id:" prefix.
  return "id:" + engine::Utf8::Substring(id, 0, 4) + "..." + engine::Utf8::Substring(id, n - 4, 4);
}

void Self::OnEnter() {
  Data = GetViewData<GameSettingNewViewData>();
  // Opened without view data, the view makes an empty one, whose mainMenuLogic handle is simply
  // unset.
  if (!Data) Data = std::make_shared<GameSettingNewViewData>();
  AddEventListener(UserEventType::NOTICE_SET_UPDATE_EVENT, engine::Bind(this, &Self::OnNoticeSetUpdate));
  PlayerPortrait::FillMissingProfile();
  if (UserDataModel* user = User()) {
    const std::string& id = user->UserId();
    if (engine::Text* t = userIdText.Get()) {
      // An empty id hides the whole label, which would otherwise read just "id:".
      t->gameObject().SetActive(!id.empty());
      t->text = UserIdLabel(id);
    }
  }
  RefreshSwitches();
  if (engine::Button* b = languageBtn.Get()) {
    b->set_interactable(LanguageButtonEnabled(PackConfigVO::Load().Language, GameConst::GetPackageConfigJson()));
    // Greyed out, the button still answers a tap: it says the game has one language.
    Orv::EventTriggerListener::Add(b->gameObject())->onClick = engine::Action::Owned(this, "GameSettingNew.OneLanguage", [this] {
      // The listener sits on the button's object, so it is also there when the button is usable.
      // This test keeps the message to the greyed state; a usable button shows no toast from here.
      if (engine::Button* lang = languageBtn.Get(); lang && !lang->interactable())
        SettingsActions::Toast(LocalizedLang::GetUIValueByKey("Language_Setting_OnlyOne"), ContentBg.Get());
    });
  }
  RefreshAccount();
  AddEventListener(UserEventType::FB_LOGIN, engine::Bind(this, &Self::OnFbLogin));
  // Both entries are keyed by this view's game object. OnExit pops them with the same pointer, so
  // each push here needs its pop there.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  SettingsActions::SendStates("g_setting_click");
}

void Self::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(titleText.Get(), "Settings");
  LocalizedLang::SetUITextLocalization(mailText.Get(), "Mail_Setting");
  LocalizedLang::SetUITextLocalization(languageText.Get(), "Language_Setting");
  LocalizedLang::SetUITextLocalization(noticeText.Get(), "Notification_Setting");
  LocalizedLang::SetUITextLocalization(aboutText.Get(), "About_Setting_Title");
  LocalizedLang::SetUITextLocalization(musicText.Get(), "Music_Setting");
  LocalizedLang::SetUITextLocalization(effectText.Get(), "Sound_Setting");
  if (engine::Text* t = copyText.Get()) t->text = "(" + LocalizedLang::GetUIValueByKey("Copy_Setting") + ")";
}

void Self::RefreshSwitches() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  SettingsActions::ShowSwitch(musicBtn, settings.IsMusicOn());
  SettingsActions::ShowSwitch(effectBtn, settings.IsEffectOn());
  // The stored switch alone isn't enough: stored on with permission refused reads "OFF", and so
  // does stored off with permission given.
  if (engine::Text* t = noticeStateText.Get())
    t->text = NoticeLabel(settings.IsNoticeOn(), HomeViewParts::NoticePermission());
}

void Self::RefreshAccount() { AccountEntry::RefreshLogin(accountText.Get()); }

void Self::OnCloseClick() {
  SettingsActions::SendStates("g_setting_close");
  CloseViewAin();
}

void Self::OnClickMail() { SettingsActions::SendMailLater(*this, isClickBtn, true, "GameSettingNew.Mail"); }

void Self::OnClickSelectLang() {
  // Stays false from the click until the language chooser has been shown, covering the gap in
  // which neither view is up. The closing action below is what sets it back to true, so it must
  // keep doing so.
  MainPopManager::Instance().CanPop = false;
  const engine::Handle<Orv::BaseViewLogic> menu = Data ? Data->mainMenuLogic : engine::Handle<Orv::BaseViewLogic>{};
  // The action runs once this view is closing, so it captures a copy of the menu handle and not
  // this. Reading Data inside it would reach back into the view.
  CloseViewAin(engine::Action::Forever([menu] {
                 auto d = std::make_shared<Orv::ChooseLanguageViewData>();
                 d->mainMenuLogic = menu;
                 Orv::ViewManager::Instance().ShowView<Orv::ChooseLanguageViewLogic>(d, Orv::ViewManager::ViewLayer::POP);
                 MainPopManager::Instance().CanPop = true;
               }),
               false);
}

void Self::OnClickNotifications() {
  // ClickNotice tells whether there is anything to redraw. When it returns false the label stays,
  // and a later NOTICE_SET_UPDATE_EVENT can still update it through OnNoticeSetUpdate.
  if (SettingsActions::ClickNotice()) RefreshSwitches();
}

void Self::OnNoticeSetUpdate(int, const engine::EventData&) {
  if (SettingsActions::NoticeCameBack()) RefreshSwitches();
}

void Self::OnClickAudio() {
  SettingsActions::ToggleEffect();
  RefreshSwitches();
}

void Self::OnClickMusic() {
  SettingsActions::ToggleMusic();
  RefreshSwitches();
}

void Self::OnClickAbout() {
  Orv::ViewManager::Instance().ShowView<GameSettingNewHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void Self::OnClickUserId() {
  // Passes on the bare id, without the "id:" that the label adds.
  if (const UserDataModel* user = User()) SettingsActions::CopyUserId(user->UserId(), ContentBg.Get());
}

void Self::OnClickFaceBook() { AccountEntry::Click(kAccountRules, "GameSettingNew"); }

void Self::OnFbLogin(int, const engine::EventData&) { RefreshAccount(); }

void Self::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void Self::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void Self::OnExit() {
  // Both listeners go before the base class's OnExit, which comes last, after everything OnEnter
  // registered has been taken back.
  RemoveEventListener(UserEventType::NOTICE_SET_UPDATE_EVENT);
  RemoveEventListener(UserEventType::FB_LOGIN);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void Self::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
