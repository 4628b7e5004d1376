#pragma once
// The account entry that the settings views and the main menu share: which step a click takes (log out
// of a bound account, bind a logged-in one, or log in first), the step itself, and the entry's label.
//
// The views differ in two rules only: the main menu first asks whether the downloadable resources are
// complete, and it binds a logged-in account at once where the settings view treats the binding as
// already asked for.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class AccountEntry {
 public:
  enum class Action { UpdateMissing, Logout, AlreadyRequested, BindNow, ThirdLoginView, PlatformLogin };
  struct Rules {
    bool checkResources = false;    // resources incomplete -> the failure view for missing updates
    bool bindWhenLoggedIn = false;  // logged in but not bound -> bind now (else: already requested)
  };
  struct State {
    bool resourcesComplete = true;
    bool bound = false;
    bool loggedIn = false;
    bool ios = false;
  };

  static Action Decide(const Rules& rules, const State& state);
  // The state of this run: resources, the binding model and the device.
  static State Current();
  // Takes the step; `source` names the opener for the log line of an already asked binding.
  static void Run(Action action, const std::string& source);
  static void Click(const Rules& rules, const std::string& source) { Run(Decide(rules, Current()), source); }

  // "Facebook_Setting_Connected" when connected, else "Facebook_Setting_Login".
  static const char* LabelKey(bool connected);
  // Sets the label from the login state; the button (when given) is usable only while not logged in.
  static void RefreshLogin(engine::Text* label, engine::Button* disableWhileLoggedIn = nullptr);
};
