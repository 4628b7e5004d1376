/*
 * Logs the player in through scene singletons that share one callback style. The base class and
 * the iOS class answer inside the call itself, while the Android class keeps the callback in a
 * field and answers when one of its OnComplete or Complete methods is called with a JSON text.
 * RegisterUserManagers makes those methods reachable by name, so it has to run before such an
 * answer can be delivered.
 */
#include <nlohmann/json.hpp>

#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "platform/IUserManager.h"
#include "platform/NativeBridge.h"

namespace Orv {

namespace {
// The scene singleton of T: a persistent object named after the class that carries the component.
template <class T>
T& SceneSingleton(const char* name) {
  // Each T has its own static handle. When it no longer yields a component, the host object and
  // the component are made anew, so callers should ask for the instance each time and not keep the
  // reference.
  static engine::Handle<T> handle;
  if (T* existing = handle.Get()) return *existing;
  engine::GameObject& host = engine::GameObject::Create(name);
  // Keeps the host across scene changes; otherwise a callback waiting in the component would go
  // with the old scene.
  engine::DontDestroyOnLoad(host);
  T& made = host.AddComponent<T>();
  handle = &made;
  return made;
}

// A record read from a JSON object text; false (with the record left as it was) when unreadable.
template <class R>
bool Read(const std::string& text, R& out) {
  engine::json::Value v;
  // A text that parses but is no object, such as "[1]", is refused before the record is touched.
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object()) return false;
  return engine::json::FromJsonOverwrite(text, out);
}
struct LogTexts {
  const char* read;
  const char* failed;
};
}  // namespace

const char* UserManager::SampleLoginReply() {
  return R"({"isLoginSuccess":true,"value":{"userId":"sample-user","records":{"level":"1","coins":"100"}}})";
}

UserManager& UserManager::Instance() { return SceneSingleton<UserManager>("UserManager"); }

void UserManager::LoginFirebase(const LoginFirebaseAction& onComplete) {
  LoginCompletData data;
  // Only DEBUG and PREPARE get the sample reply; in other modes the callback receives the record
  // as it was constructed.
  const GameConstMode mode = GameConst::GAME_MODE;
  if (mode == GameConstMode::DEBUG || mode == GameConstMode::PREPARE) {
    engine::json::Value reply;
    engine::json::TryParseQuiet(SampleLoginReply(), reply);
    data.isLoginSuccess = true;
    // The value travels as JSON text, not as a tree, so receivers parse it themselves.
    data.value = engine::json::Dump(reply["value"]);
  }
  if (onComplete) onComplete(data);
}

void UserManager::LoginFacebook(const LoginFacebookAction& onComplete) {
  if (onComplete) onComplete(LoginFacebookCompleteData{});
}

UserManager_Android& UserManager_Android::Instance() {
  return SceneSingleton<UserManager_Android>("UserManager_Android");
}

void UserManager_Android::LoginFirebase(const LoginFirebaseAction& onComplete) {
  // A second call before the answer replaces the stored callback, so the answer reaches the latest
  // caller.
  LoginFirebaseComplete = onComplete;
  if (!isInFirebaseLoginProcess) isInFirebaseLoginProcess = true;
}

bool UserManager_Android::isFacebookLogin() {
  return NativeBridge::CallBool(NativeBridge::kFacebookManager, "isLogin");
}

void UserManager_Android::LoginFirebaseOnComplete(std::string text) {
  engine::Debug::Log(text);
  engine::json::Value v;
  LoginCompletData data;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object()) {
    engine::Debug::LogError("登陆firebase 返回数据解析错误: not a JSON object");
    // The waiting caller still hears back, with a default record.
    if (LoginFirebaseComplete) LoginFirebaseComplete(data);
    return;
  }
  data.isLoginSuccess = engine::json::GetBool(v, "isLoginSuccess");
  // Without a "value" the text stays empty, which the log line below prints as null.
  if (v.contains("value")) data.value = engine::json::Dump(v["value"]);
  // Both flags are set before the callback runs, so code called from it sees the login as
  // finished.
  isInFirebaseLoginProcess = false;
  isFirebaseLoginSuccess = data.isLoginSuccess;
  engine::Debug::Log("登陆firebase 返回数据解析成功");
  engine::Debug::Log(std::string("{\"isLoginSuccess\":") + (data.isLoginSuccess ? "true" : "false") + ",\"value\":" +
                     (data.value.empty() ? std::string("null") : data.value) + "}");
  if (LoginFirebaseComplete) LoginFirebaseComplete(data);
}

namespace {
// Reads an answer into its record (an empty record when unreadable, with the error line) and hands it on.
template <class R>
void Answer(const std::string& text, const LogTexts& texts, const engine::Callback<void(const R&)>& callback) {
  R data;
  if (!Read(text, data)) {
    engine::Debug::LogError(texts.failed);
    // A failed read may have left something in the record; the reset makes sure the callback gets
    // a default one.
    data = {};
  } else {
    engine::Debug::Log(texts.read);
  }
  // The callback comes in by const reference and stays in its field, so a later answer calls it
  // again.
  if (callback) callback(data);
}
}  // namespace

void UserManager_Android::LoginFacebookOnComplete(std::string text) {
  // The text carries the access token: it is not logged.
  Answer(text, {"登陆facebook成功 返回数据解析成功", "登陆facebook 返回数据解析错误"}, LoginFacebookComplete);
}

void UserManager_Android::UpdateCollectionComplete(std::string text) {
  engine::Debug::Log("UpdateCollectionComplete() " + text);
  Answer(text, {"上传服务器数据反馈", "上传服务器数据 返回解析错误"}, UpdateUserCollectionComplete);
}

UserManager_IOS& UserManager_IOS::Instance() { return SceneSingleton<UserManager_IOS>("UserManager_IOS"); }

void UserManager_IOS::LoginFirebase(const LoginFirebaseAction& onComplete) {
  if (onComplete) onComplete(LoginCompletData{});
  engine::Debug::Log("UserManager_IOS.LoginFirebase");
}

void UserManager_IOS::LoginFacebook(const LoginFacebookAction& onComplete) {
  if (onComplete) onComplete(LoginFacebookCompleteData{});
}

void RegisterUserManagers() {
  engine::RegisterComponent<UserManager>("UserManager");
  // The strings are the names the answers are called by. They are separate from the C++ names, so
  // renaming a method does not change them.
  engine::RegisterComponent<UserManager_Android>("UserManager_Android")
      .Method("LoginFirebaseOnComplete", &UserManager_Android::LoginFirebaseOnComplete)
      .Method("LoginFacebookOnComplete", &UserManager_Android::LoginFacebookOnComplete)
      .Method("UpdateCollectionComplete", &UserManager_Android::UpdateCollectionComplete);
  engine::RegisterComponent<UserManager_IOS>("UserManager_IOS");
}

}  // namespace Orv
