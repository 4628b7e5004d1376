#include "home/AccountEntry.h"

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "home/HomeViewParts.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "server/FacebookModel.h"
#include "server/ServerManager.h"

namespace {
FacebookModel* Facebook() { return ObjectManager::GetInstance().facebookModel.get(); }
}  // namespace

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
  s.bound = fb && fb->isFBBinding();
  s.loggedIn = fb && fb->isFBLogin();
  s.ios = engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer;
  return s;
}

void AccountEntry::Run(Action action, const std::string& source) {
  switch (action) {
    case Action::UpdateMissing:
      // Its form for missing updates needs the view's own data, which comes with the view.
      Orv::CallTrace::Record("FacebookLoginFailViewLogic.Open(UnHotUpdatedTipsView)");
      break;
    case Action::Logout: HomeViewParts::OpenByName("FacebookLogoutView", "FacebookLogoutViewLogic.Open"); break;
    case Action::AlreadyRequested: engine::Debug::Log(source + ": the account binding was already asked for"); break;
    case Action::BindNow: ServerManager::Instance().FacebookBinding(); break;
    case Action::ThirdLoginView: Orv::CallTrace::Record("ThirdLoginViewLogic.Open(SettingView)"); break;
    case Action::PlatformLogin:
      if (FacebookModel* fb = Facebook()) fb->FacebookEventBind(1, FacebookBindViewFrom::SettingView);
      if (auto& m = SDKManager::Instance().thridAccountManager)
        // The binding starts whatever the login answered: it checks the login itself.
        m->FacebookLogin(FacebookLoginCallback::Forever([](const FacebookLoginData&) { ServerManager::Instance().FacebookBinding(); },
                                                        "AccountEntry.Bind"));
      break;
  }
}

const char* AccountEntry::LabelKey(bool connected) { return connected ? "Facebook_Setting_Connected" : "Facebook_Setting_Login"; }

void AccountEntry::RefreshLogin(engine::Text* label, engine::Button* disableWhileLoggedIn) {
  const FacebookModel* fb = Facebook();
  const bool login = fb && fb->isFBLogin();
  if (label) label->text = LocalizedLang::GetUIValueByKey(LabelKey(login));
  if (disableWhileLoggedIn) disableWhileLoggedIn->set_interactable(!login);
}
