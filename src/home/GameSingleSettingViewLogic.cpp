#include "home/GameSingleSettingViewLogic.h"

#include <string>

#include "core/CallTrace.h"
#include "core/TimeManager.h"
#include "core/UserDefault.h"
#include "home/HomeViewParts.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"

using Self = GameSingleSettingViewLogic;

namespace {
void ShowPair(const engine::Handle<engine::Button>& on, const engine::Handle<engine::Button>& grey, bool state) {
  HomeViewParts::Show(on, state);
  HomeViewParts::Show(grey, !state);
}
}  // namespace

void Self::Wire(bool on) {
  auto hook = [on](const engine::Handle<engine::Button>& h, engine::Action a) {
    engine::Button* b = h.Get();
    if (!b) return;
    if (on)
      b->onClick.AddListener(a);
    else
      b->onClick.RemoveListener(a);
  };
  hook(closeBtn, engine::Bind(this, &Self::OnCloseClick));
  hook(contactBtn, engine::Bind(this, &Self::OnClickContact));
  hook(shareBtn, engine::Bind(this, &Self::OnClickShare));
  hook(termsBtn, engine::Bind(this, &Self::OnClickTerms));
  hook(privacyBtn, engine::Bind(this, &Self::OnClickPrivacy));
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

void Self::Delayed(const char* key, const char* call) {
  if (isClickBtn) return;
  isClickBtn = true;
  Orv::AudioManager::Instance().PlayEffect("sound_button_click");
  const std::string note = call;
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [this, note](float) {
                                          Orv::CallTrace::Record(note);
                                          isClickBtn = false;
                                        }),
                                        0.4f, 1, -1);
}

void Self::OnClickContact() { Delayed("GameSingleSetting.Mail", "NativeManager.SendMail"); }

void Self::OnClickShare() { Delayed("GameSingleSetting.Share", "NativeManager.SendShare"); }

void Self::OnClickMusic() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  settings.SetMusicSwitch(!settings.IsMusicOn());
  Orv::AudioManager::Instance().SetMusicSwitch(settings.IsMusicOn());
  Refresh();
}

void Self::OnClickAudio() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  settings.SetEffectSwitch(!settings.IsEffectOn());
  Orv::AudioManager::Instance().SeEffectSwitch(settings.IsEffectOn());
  Refresh();
}

void Self::OnClickNotice() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  const bool on = !settings.IsNoticeOn();
  if (on && !HomeViewParts::NoticePermission()) {
    // Storing "on" here would leave a switch the platform never honours: ask for the permission.
    Orv::CallTrace::Record("PushNoticeViewLogic.Open");
    return;
  }
  settings.SetNoticeSwitch(on);
  SDKManager::Instance().SetPushState(on, "default");
  Refresh();
}

void Self::OnClickTerms() { if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->OpenURL(kTermsUrl); }

void Self::OnClickPrivacy() { if (NativeManager* n = SDKManager::Instance().nativeManager.get()) n->OpenURL(kPrivacyUrl); }

void Self::EnterAnimation(engine::Action onComplete) {
  HomeViewParts::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void Self::ExitAnimation(engine::Action onComplete) {
  HomeViewParts::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
