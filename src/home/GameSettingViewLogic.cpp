/*
 * Runs the older settings pop-up, whose buttons are wired in code: Wire attaches the handlers in
 * OnEnter and detaches them in OnExit. Clicks go through SettingsActions and then redraw the
 * switches from the stored settings. Three events keep the open view current: a change of
 * notification setting redraws the switches, new user information redraws the portrait, and a
 * Facebook login redraws the account label. The shortened id comes from GameSettingNewViewLogic,
 * and the privacy address from GameSingleSettingViewLogic.
 */
#include "home/GameSettingViewLogic.h"

#include "boot/res/ResLoader.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserDefault.h"
#include "core/UserEventType.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/HomeViewParts.h"
#include "home/MainUIViewLogic.h"
#include "home/PlayerPortrait.h"
#include "home/SettingsActions.h"
#include "home/TopUIViewLogic.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "server/FacebookModel.h"
#include "ui/AniButton.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

using Self = GameSettingViewLogic;

namespace {
UserDataModel* User() { return ObjectManager::GetInstance().userDataModel.get(); }
}  // namespace

// One list serves both directions, so a button added here is attached and detached alike. Calls
// must come in pairs: were the view entered twice without Wire(false) between, one tap on music
// could toggle it twice and leave it unchanged.
void Self::Wire(bool on) {
  auto hook = [on](const engine::Handle<engine::Button>& h, const engine::Action& a) { HomeViewParts::Wire(h, a, on); };
  // The action is built anew on each call, so detaching relies on two Binds of the same object and
  // method counting as equal. A lambda in its place could not be matched that way.
  hook(closeBtn, engine::Bind(this, &Self::OnCloseClick));
  hook(editBtn, engine::Bind(this, &Self::OnChangeInfo));
  hook(helpBtn, engine::Bind(this, &Self::OnClickHelp));
  hook(privacyBtn, engine::Bind(this, &Self::OnClickPrivacy));
  hook(musicBtn, engine::Bind(this, &Self::OnClickMusic));
  hook(effectBtn, engine::Bind(this, &Self::OnClickAudio));
  hook(noticeBtn, engine::Bind(this, &Self::OnClickNotice));
  hook(userIdBtn, engine::Bind(this, &Self::OnClickUserId));
}

void Self::OnEnter() {
  AddEventListener(UserEventType::NOTICE_SET_UPDATE_EVENT, engine::Bind(this, &Self::OnNoticeSetUpdate));
  AddEventListener(UserEventType::UPDATE_USER_INFORMATION, engine::Bind(this, &Self::OnUserInformation));
  Wire(true);
  // Only an AniButton has this click sound to turn off. An empty handle or a plain button fails
  // the cast and is left alone.
  if (auto* help = dynamic_cast<Orv::AniButton*>(helpBtn.Get())) help->EnableClickSound = false;
  PlayerPortrait::FillMissingProfile();
  const UserDataModel* user = User();
  // No user data gives an empty id, and the label is then hidden just below.
  const std::string id = user ? user->UserId() : std::string();
  if (engine::Text* t = userIdText.Get()) {
    t->gameObject().SetActive(!id.empty());
    // A ten-character id such as "1234567890" shows as "id:1234...7890", while "12345678" shows
    // unchanged and without the prefix.
    t->text = GameSettingNewViewLogic::ShortUserId(id);
  }
  RefreshSwitches();
  RefreshPortrait();
  RefreshAccount();
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  SettingsActions::SendStates("g_setting_click");
  AddEventListener(UserEventType::FB_LOGIN, engine::Bind(this, &Self::OnFbLogin));
}

// Sets the title only. The account label is also localized text, but RefreshAccount sets it,
// because it depends on the binding.
void Self::SetLocalization(int, const engine::EventData&) { LocalizedLang::SetUITextLocalization(titleText.Get(), "Settings"); }

void Self::RefreshSwitches() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  SettingsActions::ShowSwitch(musicBtn, settings.IsMusicOn());
  SettingsActions::ShowSwitch(effectBtn, settings.IsEffectOn());
  // On only when the setting is stored on and the platform permits it, the same rule as
  // NoticeLabel in the newer view, here drawn as a switch instead of a word.
  SettingsActions::ShowSwitch(noticeBtn, settings.IsNoticeOn() && HomeViewParts::NoticePermission());
}

void Self::RefreshPortrait() {
  const UserDataModel* user = User();
  // Made on first use and then kept, so each later UPDATE_USER_INFORMATION event loads its
  // portrait through the same loader.
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  // Without user data the portrait is the one named for character 0.
  PlayerPortrait::Show(*resLoader, PlayerPortrait::Name(user ? user->CharacterID() : 0), portraitImg.Get(), nullptr, false);
}

void Self::RefreshAccount() {
  // This view names the finished binding, not the login.
  const FacebookModel* fb = ObjectManager::GetInstance().facebookModel.get();
  // A missing Facebook model counts as not bound, so the label still gets a text.
  if (engine::Text* t = accountText.Get()) t->text = LocalizedLang::GetUIValueByKey(AccountEntry::LabelKey(fb && fb->isFBBinding()));
}

void Self::OnUserInformation(int, const engine::EventData&) { RefreshPortrait(); }
void Self::OnFbLogin(int, const engine::EventData&) { RefreshAccount(); }

void Self::OnCloseClick() {
  SettingsActions::SendStates("g_setting_close");
  CloseViewAin();
}

void Self::OnChangeInfo() {
  Orv::ViewManager::Instance().ShowView<ChangeCharacterInfoViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void Self::OnClickHelp() { SettingsActions::SendMailLater(*this, isClickBtn, true, "GameSetting.Mail"); }

void Self::OnClickPrivacy() {
  // The address belongs to the compact settings view; changing it there changes this button too.
  if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->OpenURL(GameSingleSettingViewLogic::kPrivacyUrl);
}

void Self::OnClickMusic() {
  SettingsActions::ToggleMusic();
  RefreshSwitches();
}

void Self::OnClickAudio() {
  SettingsActions::ToggleEffect();
  RefreshSwitches();
}

void Self::OnClickNotice() {
  // Redraws only if ClickNotice returns true; otherwise the switch keeps its look until
  // OnNoticeSetUpdate finds a reason to redraw.
  if (SettingsActions::ClickNotice()) RefreshSwitches();
}

void Self::OnNoticeSetUpdate(int, const engine::EventData&) {
  if (SettingsActions::NoticeCameBack()) RefreshSwitches();
}

void Self::OnClickUserId() {
  // Copies the full id, although the label may show only its first and last four characters.
  if (const UserDataModel* user = User()) SettingsActions::CopyUserId(user->UserId(), ContentBg.Get());
}

void Self::EnterAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete)); }
void Self::ExitAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete)); }

void Self::OnExit() {
  RemoveEventListener(UserEventType::NOTICE_SET_UPDATE_EVENT);
  RemoveEventListener(UserEventType::UPDATE_USER_INFORMATION);
  RemoveEventListener(UserEventType::FB_LOGIN);
  // Detaches what OnEnter attached, so a later OnEnter starts with no handler of this view left on
  // the buttons.
  Wire(false);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void Self::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
