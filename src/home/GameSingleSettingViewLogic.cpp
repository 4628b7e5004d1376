/*
 * Runs the compact settings pop-up, where each switch is a pair of buttons, coloured for on and
 * grey for off. Wire attaches the handlers on entering and detaches them on leaving; Refresh
 * redraws the three pairs from the stored settings. A toggle changes the stored setting first and
 * then calls Refresh, since the buttons hold no state of their own.
 */
#include "home/GameSingleSettingViewLogic.h"

#include <string>

#include "core/UserDefault.h"
#include "home/HomeViewParts.h"
#include "home/SettingsActions.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

using Self = GameSingleSettingViewLogic;

namespace {
// Shows exactly one of the two: state true shows the coloured button and hides the grey one, false
// does the reverse.
void ShowPair(const engine::Handle<engine::Button>& on, const engine::Handle<engine::Button>& grey, bool state) {
  HomeViewParts::Show(on, state);
  HomeViewParts::Show(grey, !state);
}
}  // namespace

// Called with true in OnEnter and false in OnExit. Both calls go through the same list, so
// whatever is attached is also detached.
void Self::Wire(bool on) {
  auto hook = [on](const engine::Handle<engine::Button>& h, const engine::Action& a) { HomeViewParts::Wire(h, a, on); };
  hook(closeBtn, engine::Bind(this, &Self::OnCloseClick));
  hook(contactBtn, engine::Bind(this, &Self::OnClickContact));
  hook(shareBtn, engine::Bind(this, &Self::OnClickShare));
  hook(termsBtn, engine::Bind(this, &Self::OnClickTerms));
  hook(privacyBtn, engine::Bind(this, &Self::OnClickPrivacy));
  // Both twins get the same handler. Only one of them is visible at a time, and since the handler
  // flips the stored value it needn't know which was tapped.
  for (const auto* h : {&musicBtn, &musicGreyBtn}) hook(*h, engine::Bind(this, &Self::OnClickMusic));
  for (const auto* h : {&effectBtn, &effectGreyBtn}) hook(*h, engine::Bind(this, &Self::OnClickAudio));
  for (const auto* h : {&noticeBtn, &noticeGreyBtn}) hook(*h, engine::Bind(this, &Self::OnClickNotice));
}

void Self::OnEnter() {
  Wire(true);
  Refresh();
}

void Self::OnExit() {
  Wire(false);
  Orv::BaseViewLogic::OnExit();
}

void Self::Refresh() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  ShowPair(musicBtn, musicGreyBtn, settings.IsMusicOn());
  ShowPair(effectBtn, effectGreyBtn, settings.IsEffectOn());
  ShowPair(noticeBtn, noticeGreyBtn, settings.IsNoticeOn());
}

void Self::OnCloseClick() { CloseViewAin(); }

void Self::OnClickContact() { SettingsActions::SendMailLater(*this, isClickBtn, false, "GameSingleSetting.Mail"); }

void Self::OnClickShare() { SettingsActions::SendShareLater(*this, isClickBtn, "GameSingleSetting.Share"); }

void Self::OnClickMusic() {
  SettingsActions::ToggleMusic();
  Refresh();
}

void Self::OnClickAudio() {
  SettingsActions::ToggleEffect();
  Refresh();
}

void Self::OnClickNotice() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  // The wanted new state. Only turning on asks for permission; turning off goes straight on to the
  // store.
  const bool on = !settings.IsNoticeOn();
  if (on && !HomeViewParts::NoticePermission()) {
    // Storing "on" here would leave a switch the platform never honours: ask for the permission.
    HomeViewParts::OpenByName("PushNoticeView", "PushNoticeViewLogic.Open");
    // Nothing was stored, so the buttons already show the right state and need no Refresh.
    return;
  }
  // Store first, then tell the push service, then redraw: Refresh reads the stored value and would
  // show the old state if it ran before this line.
  settings.SetNoticeSwitch(on);
  SDKManager::Instance().SetPushState(on, "default");
  Refresh();
}

void Self::OnClickTerms() { if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->OpenURL(kTermsUrl); }

void Self::OnClickPrivacy() { if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->OpenURL(kPrivacyUrl); }

void Self::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void Self::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
