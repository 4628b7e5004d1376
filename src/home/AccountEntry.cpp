/*
 * Chooses and carries out what a click on the account entry does. Current collects the state from
 * the data manager, the binding model and the device, Decide maps it to an action using nothing
 * but its arguments, and Run performs that action. Run does not test the state again, so the two
 * should follow each other directly, as they do in Click.
 */
#include "home/AccountEntry.h"

#include <memory>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "home/HomeViewParts.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "server/FacebookModel.h"
#include "server/ServerManager.h"
#include "server/views/AccountViews.h"
#include "ui/ViewManager.h"

namespace {
// A borrowed pointer, null while there is no model; callers test it.
FacebookModel* Facebook() { return ObjectManager::GetInstance().facebookModel.get(); }
}  // namespace

// The order of the tests is the rule. Missing resources win over everything when the rules ask for
// the check, and bound is tested before loggedIn, so an account that is both gets Logout. Logged
// in but not bound gives BindNow with bindWhenLoggedIn set and AlreadyRequested without it.
AccountEntry::Action AccountEntry::Decide(const Rules& rules, const State& s) {
  if (rules.checkResources && !s.resourcesComplete) return Action::UpdateMissing;
  if (s.bound) return Action::Logout;
  if (s.loggedIn) return rules.bindWhenLoggedIn ? Action::BindNow : Action::AlreadyRequested;
  return s.ios ? Action::ThirdLoginView : Action::PlatformLogin;
}

AccountEntry::State AccountEntry::Current() {
  const FacebookModel* fb = Facebook();
  State s;
  s.resourcesComplete = StaticDataManager::GetInstance().IsLoadFinish(false);
  // Without a model both flags are false, so the click leads to one of the login steps, unless the
  // resource check comes first.
  s.bound = fb && fb->isFBBinding();
  s.loggedIn = fb && fb->isFBLogin();
  s.ios = engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer;
  return s;
}

void AccountEntry::Run(Action action, const std::string& source) {
  switch (action) {
    case Action::UpdateMissing: {
      auto data = std::make_shared<FacebookLoginFailViewLogicData>();
      data->UnHotUpdatedTipsView = true;
      Orv::ViewManager::Instance().ShowView<FacebookLoginFailViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
      break;
    }
    case Action::Logout: HomeViewParts::OpenByName("FacebookLogoutView", "FacebookLogoutViewLogic.Open"); break;
    case Action::AlreadyRequested: engine::Debug::Log(source + ": the account binding was already asked for"); break;
    case Action::BindNow: ServerManager::Instance().FacebookBinding(); break;
    case Action::ThirdLoginView: {
      auto data = std::make_shared<ThirdLoginViewData>();
      data->FromView = FacebookBindViewFrom::SettingView;
      // The provider's login starts the binding at once; without it the binding would wait for the next
      // reply that happens to bring the login back.
      data->loginCallback = engine::Action::Forever([] { ServerManager::Instance().FacebookBinding(); }, "AccountEntry.Bind");
      Orv::ViewManager::Instance().ShowView<ThirdLoginViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
      break;
    }
    case Action::PlatformLogin:
      // The model and the account manager are tested separately, so the absence of one does not
      // hold back the other's call.
      if (FacebookModel* fb = Facebook()) fb->FacebookEventBind(1, FacebookBindViewFrom::SettingView);
      if (auto& m = SDKManager::Instance().thridAccountManager)
        // The binding starts whatever the login answered: it checks the login itself.
        m->FacebookLogin(FacebookLoginCallback::Forever([](const FacebookLoginData&) { ServerManager::Instance().FacebookBinding(); },
                                                        "AccountEntry.Bind"));
      break;
  }
}

const char* AccountEntry::LabelKey(bool connected) { return connected ? "Facebook_Setting_Connected" : "Facebook_Setting_Login"; }

// Either pointer may be null. Label and button follow the login, not the binding: an account that
// is logged in but not yet bound already reads as connected, and its button is disabled.
void AccountEntry::RefreshLogin(engine::Text* label, engine::Button* disableWhileLoggedIn) {
  const FacebookModel* fb = Facebook();
  const bool login = fb && fb->isFBLogin();
  if (label) label->text = LocalizedLang::GetUIValueByKey(LabelKey(login));
  if (disableWhileLoggedIn) disableWhileLoggedIn->set_interactable(!login);
}
