/*
 * Proves an account over HTTP and posts the outcome to the game as a native login message. Start
 * either proves the scripted account at once or opens the view, whose login button calls the same
 * Prove. Both paths end in PostAnswer, and in the view the answered_ flag keeps that to a single
 * post, whichever of login, cancel or closing comes first.
 */
#include "platform/DesktopLogin.h"

#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "platform/NativeBridge.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {

std::string LoginTokenUrl() {
  // The setting may end in a slash or not; both forms give the same address.
  std::string base = engine::Settings::GetString("login_url");
  if (!base.empty() && base.back() != '/') base += '/';
  return base + "token";
}

// The device the game's server login names: the token is good for this device only.
std::string LoginDevice() {
  NativeManager* native = SDKManager::Instance().nativeManager.get();
  return native ? native->GetDeviceID() : std::string();
}

std::string SuccessAnswer(const DesktopLogin::Proof& proof) {
  return engine::json::Dump(engine::json::Value{{"id", proof.id}, {"photoUrl", ""}, {"token", proof.token},
                                                {"isLoginSuccess", true}});
}

std::string FailureAnswer() { return engine::json::Dump(engine::json::Value{{"isLoginSuccess", false}}); }
std::string CancelAnswer() {
  return engine::json::Dump(engine::json::Value{{"isLoginSuccess", false}, {"isCancelled", true}});
}

// The logged-in flag is set before the message is posted, so the receiver already finds it true
// when the answer arrives. The script's delay applies to answers from the view as well.
void PostAnswer(const std::string& receiver, const std::string& method, const std::string& answer, bool success) {
  Orv::NativeBridge& bridge = Orv::NativeBridge::Instance();
  if (success) bridge.facebookLoggedIn = true;
  bridge.PostMessage(receiver, method, answer, bridge.login.delay);
}

}  // namespace

namespace DesktopLogin {

// Calls done once for every outcome, failures included. Callers need to look only at the status:
// 200 means that both id and token are filled.
void Prove(const std::string& name, const std::string& password, std::function<void(const Proof&)> done) {
  const engine::json::Value body = {{"name", name}, {"password", password}, {"kind", "facebook"}, {"device", LoginDevice()}};
  auto request = engine::net::WebRequest::Post(LoginTokenUrl(), engine::json::Dump(body), "application/json");
  request->SetTimeout(30);
  request->Send([done = std::move(done)](engine::net::WebRequest& r) {
    Proof proof;
    engine::json::Value answer;
    // A network error leaves the status at 0, apart from any HTTP code.
    if (!r.IsNetworkError()) proof.status = static_cast<int>(r.ResponseCode());
    if (proof.status == 200 && engine::json::TryParseQuiet(r.Text(), answer) && answer.is_object()) {
      proof.id = engine::json::GetString(answer, "id");
      proof.token = engine::json::GetString(answer, "token");
    }
    // A 200 whose text is no JSON object, or lacks the id or the token, is turned into 0, so
    // callers treat it like a server that did not answer.
    if (proof.status == 200 && (proof.id.empty() || proof.token.empty())) {
      engine::Debug::LogWarning("DesktopLogin: the login stand-in's answer names no account");
      proof.status = 0;
    }
    // Logged as a warning, since CrashReporter would raise an error pop-up for a logged error.
    // Only the status and the network error text are named.
    if (proof.status != 200)
      engine::Debug::LogWarning("DesktopLogin: the login stand-in answered " + std::to_string(proof.status) +
                                (r.Error().empty() ? std::string() : " (" + r.Error() + ")"));
    done(proof);
  });
}

void Start(const std::string& receiver, const std::string& method) {
  const Orv::NativeBridge::LoginScript& script = Orv::NativeBridge::Instance().login;
  if (!script.name.empty()) {
    // With no view to try again in, every status but 200 is a failed login here, a wrong password
    // included.
    Prove(script.name, script.password, [receiver, method](const Proof& proof) {
      PostAnswer(receiver, method, proof.status == 200 ? SuccessAnswer(proof) : FailureAnswer(), proof.status == 200);
    });
    return;
  }
  auto data = std::make_shared<DesktopLoginViewData>();
  data->receiver = receiver;
  data->method = method;
  // The checks run in this order because the canvas can be asked for only once the manager exists.
  // If the view cannot be shown, the failure is posted here, or the game would wait for an answer
  // that no view could give.
  if (!Orv::ViewManager::Exists() || !Orv::ViewManager::Instance().canvas.Get() ||
      !Orv::ViewManager::Instance().ShowView<DesktopLoginViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true)) {
    engine::Debug::LogWarning("DesktopLogin: no window to ask for the account in; the login fails");
    PostAnswer(receiver, method, FailureAnswer(), false);
  }
}

}  // namespace DesktopLogin

void DesktopLoginViewLogic::OnEnter() {
  data_ = GetViewData<DesktopLoginViewData>();
  // Finish reads data_ without a check, so it must never stay null.
  if (!data_) data_ = std::make_shared<DesktopLoginViewData>();
  ShowMessage("");
  for (engine::InputField* field : {NameInput.Get(), PasswordInput.Get()})
    if (field) field->onValueChanged.AddListener(engine::Bind(this, &DesktopLoginViewLogic::OnFieldEdited));
}

void DesktopLoginViewLogic::OnFieldEdited(std::string) { ShowMessage(""); }

// Empty text also hides the line's object, so ShowMessage("") serves as the clear call.
void DesktopLoginViewLogic::ShowMessage(const std::string& text) {
  engine::Text* message = textMessage.Get();
  if (!message) return;
  message->set_text(text);
  message->gameObject().SetActive(!text.empty());
}

void DesktopLoginViewLogic::OnClickLogin() {
  // asking_ stops a second request while one is running; answered_ stops a click while the
  // finished view is still closing.
  if (asking_ || answered_) return;
  const std::string name = NameInput.Get() ? NameInput->text() : std::string();
  const std::string password = PasswordInput.Get() ? PasswordInput->text() : std::string();
  if (name.empty() || password.empty()) {
    ShowMessage(kFillIn);
    return;
  }
  asking_ = true;
  // The answer comes on a later frame: the view is reached through its handle, if it still exists.
  const engine::Handle<DesktopLoginViewLogic> self(this);
  DesktopLogin::Prove(name, password, [self](const DesktopLogin::Proof& proof) {
    DesktopLoginViewLogic* view = self.Get();
    // The player may have cancelled while the request ran. The cancel answer has then been posted,
    // and a late proof, even a successful one, is dropped.
    if (!view || view->answered_) return;
    // Cleared before the status is looked at, so that a refused player can press login again.
    view->asking_ = false;
    if (proof.status == 200) return view->Finish(SuccessAnswer(proof), true);
    // These three statuses are ones the player can correct, so the view stays open: 401 for a
    // wrong password, 422 for one too short, 400 for missing input. Any other status but 200 falls
    // through to Finish and closes the view as a failed login.
    if (proof.status == 401 || proof.status == 400 || proof.status == 422) {
      // The form's own clearing is no edit by the player: the message it comes with stays.
      if (engine::InputField* pw = view->PasswordInput.Get()) pw->SetTextWithoutNotify("");
      view->ShowMessage(proof.status == 401   ? kWrongPassword
                        : proof.status == 422 ? LocalizedLang::GetUIValueByKey(kShortPasswordKey)
                                              : kFillIn);
      return;
    }
    view->Finish(FailureAnswer(), false);
  });
}

void DesktopLoginViewLogic::OnClickCancel() { Finish(CancelAnswer(), false); }

void DesktopLoginViewLogic::Finish(const std::string& answer, bool success) {
  if (answered_) return;
  // Must be set before CloseViewAin: OnExit would otherwise take the closing for a cancel and post
  // a second answer.
  answered_ = true;
  PostAnswer(data_->receiver, data_->method, answer, success);
  CloseViewAin();
}

void DesktopLoginViewLogic::OnExit() {
  // Undoes the AddListener calls of OnEnter with the same object and method.
  for (engine::InputField* field : {NameInput.Get(), PasswordInput.Get()})
    if (field) field->onValueChanged.RemoveListener(engine::Bind(this, &DesktopLoginViewLogic::OnFieldEdited));
  // A view closed another way is a cancelled login: the game still gets its one answer.
  if (!answered_ && data_) {
    answered_ = true;
    PostAnswer(data_->receiver, data_->method, CancelAnswer(), false);
  }
  Orv::BaseViewLogic::OnExit();
}

void DesktopLoginViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void DesktopLoginViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
