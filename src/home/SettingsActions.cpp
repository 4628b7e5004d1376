/*
 * Carries out the clicks of the settings views as static calls that keep no state of their own.
 * The switches live in UserDefault: a toggle writes there first, then tells the audio manager or
 * the platform, and SendStates reads them back from there. Mail and share go through Later, which
 * delays the native call and uses a flag in the calling view to drop repeated clicks.
 */
#include "home/SettingsActions.h"

#include <memory>

#include "core/CallTrace.h"
#include "core/TimeManager.h"
#include "core/UserDefault.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "home/HomeViewParts.h"
#include "platform/AnalyticInit.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
// May be null, so each caller checks it before use.
NativeManager* Native() { return SDKManager::Instance().nativeManager.get(); }
std::string Ui(const char* key) { return LocalizedLang::GetUIValueByKey(key); }

// Runs `send` 0.4 s after the click unless a request is pending; the click sound plays at once.
void Later(Orv::BaseViewLogic& owner, bool& pending, const std::string& key, std::function<void()> send) {
  if (pending) return;
  pending = true;
  Orv::AudioManager::Instance().PlayEffect("sound_button_click");
  bool* flag = &pending;  // a member of `owner`, whose timer dies with it
  Orv::TimeManager::Instance().Schedule(&owner, Orv::ScheduleAction::Owned(&owner, key, [flag, send](float) {
                                          // The flag drops after `send` has returned, so a click
                                          // within the 0.4 s is dropped, not queued.
                                          send();
                                          *flag = false;
                                        }),
                                        0.4f, 1, -1);
}
}  // namespace

void SettingsActions::ShowSwitch(const engine::Handle<engine::Button>& button, bool on) {
  engine::GameObject* o = HomeViewParts::ObjectOf(button);
  if (!o) return;
  if (engine::Transform* t = o->transform().Find("icon")) t->gameObject().SetActive(on);
  if (engine::Transform* t = o->transform().Find("closeicon")) t->gameObject().SetActive(!on);
}

void SettingsActions::ToggleMusic() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  settings.SetMusicSwitch(!settings.IsMusicOn());
  // Reads the switch back from the store, so the audio manager gets the stored state.
  Orv::AudioManager::Instance().SetMusicSwitch(settings.IsMusicOn());
}

void SettingsActions::ToggleEffect() {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  settings.SetEffectSwitch(!settings.IsEffectOn());
  Orv::AudioManager::Instance().SeEffectSwitch(settings.IsEffectOn());
}

bool SettingsActions::ClickNotice() {
  // Without permission the stored switch stays as it is; NoticeCameBack sets it if the permission
  // is there afterwards.
  if (!HomeViewParts::NoticePermission()) {
    HomeViewParts::OpenByName("PushNoticeView", "PushNoticeViewLogic.Open");
    return false;
  }
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  const bool on = !settings.IsNoticeOn();
  settings.SetNoticeSwitch(on);
  SDKManager::Instance().SetPushState(on, "default");
  return true;
}

bool SettingsActions::NoticeCameBack() {
  if (!HomeViewParts::NoticePermission()) return false;
  // Sets the switch on outright rather than flipping it, so a switch that was already on stays on.
  Orv::UserDefault::Instance().SetNoticeSwitch(true);
  SDKManager::Instance().SetPushState(true, "default");
  return true;
}

void SettingsActions::SendStates(const char* eventName) {
  Orv::UserDefault& settings = Orv::UserDefault::Instance();
  using engine::NumberFormat;
  // Music on, effects off and notices on give
  // {"g_music_state":1,"g_sound_state":0,"g_notify_state":1}.
  AnalyticInit::OnEvent(eventName, "{\"g_music_state\":" + NumberFormat::ToString(settings.IsMusicOn() ? 1 : 0) +
                                       ",\"g_sound_state\":" + NumberFormat::ToString(settings.IsEffectOn() ? 1 : 0) +
                                       ",\"g_notify_state\":" + NumberFormat::ToString(settings.IsNoticeOn() ? 1 : 0) + "}");
}

void SettingsActions::CopyUserId(const std::string& id, const engine::Image* panel) {
  if (id.empty()) return;
  Orv::CallTrace::Record("NativeManager.CopyClipboardByText(" + id + ")");
  if (NativeManager* n = Native()) n->CopyClipboardByText(id);
  Toast(Ui("Tip_IDCopied"), panel);
}

void SettingsActions::Toast(const std::string& text, const engine::Image* panel) {
  auto tip = std::make_shared<Orv::TipViewData>(text, 2);
  if (const engine::RectTransform* rt = panel ? panel->rectTransform() : nullptr) {
    // The toast (0.9 world units high) ends its rise with its top on the panel's lower edge.
    constexpr float kHalfToast = 0.45f;
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    // The rise is subtracted as well because startY is where the motion begins. With the panel's
    // lower edge at -2 the toast's centre starts at -2.45 - kRise and comes to rest at -2.45, its
    // top at -2.
    tip->startY = c[0].y - kHalfToast - Orv::TipViewLogic::kRise;
  }
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(tip, Orv::ViewManager::ViewLayer::POP);
}

void SettingsActions::SendMailLater(Orv::BaseViewLogic& owner, bool& pending, bool sendEvent, const std::string& key) {
  // Later checks the flag too, but the event goes out before Later is called; without this check
  // each repeated click would report g_email again.
  if (pending) return;
  if (sendEvent) AnalyticInit::OnEvent("g_email", "");
  Later(owner, pending, key, [] { SendMail(); });
}

void SettingsActions::SendMail() {
  Orv::CallTrace::Record("NativeManager.SendMail(" + Ui("Email_Title") + ")");
  if (NativeManager* n = Native()) n->SendMail(Ui("Email_Title"), Ui("Email_AlertTitle"), Ui("Email_AlertMessage"), Ui("Email_AlertBtnTitle"));
}

void SettingsActions::SendShareLater(Orv::BaseViewLogic& owner, bool& pending, const std::string& key) {
  // No check is needed ahead of Later here, as nothing is sent before it.
  Later(owner, pending, key, [] {
    Orv::CallTrace::Record("NativeManager.SendShare");
    if (NativeManager* n = Native()) n->SendShare(Ui("Share_Message"), Ui("Share_DialogTitle"), "");
  });
}
