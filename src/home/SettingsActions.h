#pragma once
// What the settings views share: the music, sound-effect and notification switches, the states they
// report to analytics, copying the player id and the guarded support mail.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"

class SettingsActions {
 public:
  // The button's "icon" child shows while the switch is on, "closeicon" while it is off.
  static void ShowSwitch(const engine::Handle<engine::Button>& button, bool on);
  // Writes the opposite of the stored switch and tells the audio manager.
  static void ToggleMusic();
  static void ToggleEffect();
  // With the platform's permission: writes the opposite of the shown state and tells the platform
  // (channel "default"), true. Without it: opens the permission pop-up instead, false.
  static bool ClickNotice();
  // The permission pop-up came back: with the permission now, the switch turns on (true).
  static bool NoticeCameBack();
  // "g_setting_click" / "g_setting_close": {"g_music_state", "g_sound_state", "g_notify_state"}.
  static void SendStates(const char* eventName);
  // Copies the whole id and shows "Tip_IDCopied" (Toast); nothing for an empty id.
  static void CopyUserId(const std::string& id, const engine::Image* panel = nullptr);
  // A two-second toast of the settings. With the settings' panel it floats just under it, where no
  // button lies (at its usual place it lay on a button of the panel, whose label showed through it).
  static void Toast(const std::string& text, const engine::Image* panel);
  // The support mail now: subject "Email_Title" and the dialog texts "Email_AlertTitle",
  // "Email_AlertMessage", "Email_AlertBtnTitle".
  static void SendMail();
  // The support mail 0.4 s after the click (with the click sound, and "g_email" when asked); clicks
  // while `pending` is set do nothing. `owner` owns the timer.
  static void SendMailLater(Orv::BaseViewLogic& owner, bool& pending, bool sendEvent, const std::string& key);
  // The share sheet, guarded the same way (no analytics event).
  static void SendShareLater(Orv::BaseViewLogic& owner, bool& pending, const std::string& key);
};
