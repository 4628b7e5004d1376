/*
 * Takes a provider's login answer as JSON and turns it into a stored login, a toast, an event and
 * one call of the waiting callback. The two completion methods differ only in how they treat the
 * id and in the flag they pass; both meet in FacebookLoginCallback, which tells success, cancel
 * and failure apart. The Android login parks its callback in facebookLoginCallback first, because
 * the answer comes later and by name.
 */
#include "platform/ThirdAccountManager.h"

#include <memory>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/json/Json.h"
#include "player/LocalizedLang.h"
#include "platform/NativeBridge.h"
#include "platform/SDKManager.h"
#include "core/ObjectManager.h"
#include "server/FacebookModel.h"
#include "server/views/AccountViews.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
// Without a view manager nothing is shown, so the login steps also run where there is no UI.
void Toast(const std::string& key, float seconds, Orv::ViewManager::ViewLayer layer) {
  if (!Orv::ViewManager::Exists()) return;
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(key), seconds), layer, false);
}

// The login answer as a record; none (with the error line) for an empty text.
bool ReadAnswer(const std::string& json, FacebookLoginData& out) {
  // An empty text ends the login step here: both callers return before any event or callback.
  if (json.empty()) {
    engine::Debug::LogError("Not Found FacebookLoginData");
    return false;
  }
  engine::json::FromJsonOverwrite(json, out);
  return true;
}
}  // namespace

void ThirdAccountManager::FacebookLoginComplete(const std::string& json) {
  FacebookLoginData data;
  if (!ReadAnswer(json, data)) return;
  engine::Debug::Log("facebookLoginComplete:");
  FacebookLoginCallback(std::move(data), false);
}

void ThirdAccountManager::AppleIDLoginComplete(const std::string& json) {
  FacebookLoginData data;
  if (!ReadAnswer(json, data)) return;
  engine::Debug::Log("appleIDLoginComplete:");
  // An Apple account is known to the game by the digest of its id only.
  data.id = engine::Md5::Hex(data.id);
  FacebookLoginCallback(std::move(data), true);
}

void ThirdAccountManager::FacebookLoginCallback(FacebookLoginData loginData, bool isAppleIDLogin) {
  engine::Debug::Log(std::string("qvo--FB:") + (loginData.isLoginSuccess ? "True" : "False") + " id:" + loginData.id +
                     " photo:" + loginData.photoUrl);
  Orv::EventManager& events = Orv::EventManager::Instance();
  if (!loginData.isLoginSuccess) {
    engine::Debug::Log(loginData.isCancelled ? "qvo--FB:Login-Cancelled:" : "qvo--FB:Login-Fail:");
    // Raised before the cancel test, so listeners hear of a cancelled login as well as a failed
    // one.
    events.DispatchEvent(Orv::EventManager::EVENT_FACEBOOK_LOGIN_CALLBACK, {});
    // The player left the provider's window: nothing failed, so nothing more shows.
    if (loginData.isCancelled) return;
    // The account binding's login-failed pop-up (the trace line lets tests without views see it asked for).
    Orv::CallTrace::Record("ThirdAccountManager.OpenFacebookLoginFailView");
    // The pop-up needs the view manager and also its canvas; with either missing only the trace
    // line remains.
    if (Orv::ViewManager::Exists() && Orv::ViewManager::Instance().canvas.Get())
      Orv::ViewManager::Instance().ShowView<FacebookLoginFailViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
    return;
  }
  engine::Debug::Log("qvo--FB:Login-Success:");
  // The model is filled before the toast, the event and the callback, so whatever they start can
  // already read the login type, token and id from it.
  if (FacebookModel* model = ObjectManager::GetInstance().facebookModel.get()) {
    model->SetThirdLoginType(isAppleIDLogin ? ThirdLoginType::AppleId : ThirdLoginType::Facebook);
    model->loginToken = loginData.token;  // for the binding request only; never stored
    model->SetFBLoginID(loginData.id);
  }
  Toast("Login_Success_Tips", 1.5f, Orv::ViewManager::ViewLayer::NORMAL);
  events.DispatchEvent(Orv::EventManager::EVENT_FACEBOOK_LOGIN_CALLBACK, {});
  ::FacebookLoginCallback callback = std::move(facebookLoginCallback);
  // Emptied before the call: a callback that starts another login keeps the new one it stores, and
  // a second success finds nothing to call.
  facebookLoginCallback = {};
  if (callback) callback(loginData);
}

bool ThirdAccountManager::HasNetwork() {
  // A missing native manager counts as being online, so the login is not blocked by it.
  NativeManager* native = SDKManager::Instance().nativeManager.get();
  if (!native || native->IsNetAvailable()) return true;
  Toast("NO_NETWORK_TIPS", 2.0f, Orv::ViewManager::ViewLayer::POP);
  return false;
}

void ThirdAccountManager_Android::FacebookLogin(const ::FacebookLoginCallback& callback) {
  if (!HasNetwork()) return;
  // Stored before the native call, so the answer finds it. Without a network the method has
  // already returned and an earlier pending callback stays as it was.
  facebookLoginCallback = callback;
  Orv::NativeBridge::Call0(Orv::NativeBridge::kFacebookManager, "loginFacebook",
                           {std::string("SDKMessenger"), std::string("OnFacebookLoginComplete")});
}

void ThirdAccountManager_Android::FacebookLogout() {
  Orv::NativeBridge::Call0(Orv::NativeBridge::kFacebookManager, "logOut");
  engine::Debug::Log("qvo--:ThirdAccountManager_Android--FacebookLogout");
}
