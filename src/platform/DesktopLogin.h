#pragma once
// The desktop build's account login, the answer of com.tessel.gamebridge.FacebookManager.loginFacebook
// when the bridge's login is the stand-in's (NativeBridge::LoginScript::Answer::StandIn, the default).
// The outside party is the login stand-in (tools/loginserver at the "login_url" setting): it proves an
// account by its name and password (the first login of a name sets the password) and answers its id
// and a token signed for that id, the login kind "facebook" and this device (the device id the game's
// server login sends). The game holds no key that could make such a token; the game server checks it.
//
// Start asks the player in DesktopLoginView for the name and the password, unless the bridge's login
// script names them (tests). The answer is posted as the native login answer, once per start:
// {"id","token","isLoginSuccess":true} for a proved account; {"isLoginSuccess":false,"isCancelled":true}
// for a cancelled login (no failure: the game shows nothing more); {"isLoginSuccess":false} for a
// stand-in that cannot be reached. A wrong password, or a new account's password that is too
// short (the stand-in's 422; the line is the text table's kShortPasswordKey), leaves the view open with a
// line saying so. Neither the password nor the token is ever logged.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

namespace DesktopLogin {

struct Proof {
  int status = 0;  // the stand-in's HTTP status; 0 when it did not answer
  std::string id;
  std::string token;
};

// Asks the login stand-in for a token for the account; `done` gets its answer on a later frame.
void Prove(const std::string& name, const std::string& password, std::function<void(const Proof&)> done);
// The login that answers receiver.method (the native login's message).
void Start(const std::string& receiver, const std::string& method);

}  // namespace DesktopLogin

class DesktopLoginViewData : public Orv::ViewData {
 public:
  std::string receiver;
  std::string method;
};

class DesktopLoginViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Account/DesktopLoginView")

 public:
  static constexpr const char* kWrongPassword = "The name and the password do not match.";
  static constexpr const char* kFillIn = "Enter a name and a password.";
  static constexpr const char* kShortPasswordKey = "DesktopLogin_Password_Short";

  engine::Handle<engine::Image> ContentBg, GrayBg;
  engine::Handle<engine::InputField> NameInput, PasswordInput;
  engine::Handle<engine::Text> textMessage;

  void OnEnter() override;
  void OnExit() override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnClickLogin();
  void OnClickCancel();
  // The back key cancels, as on a phone it leaves the provider's window.
  void BackKeyClose() override { OnClickCancel(); }

  YELVO_FIELDS(DesktopLoginViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, NameInput, PasswordInput, textMessage)

 private:
  // Posts the native answer once and closes the view.
  void Finish(const std::string& answer, bool success);
  // The message line shows only while it has something to say.
  void ShowMessage(const std::string& text);
  // The player edited a field: what the message said was about the fields as they were.
  void OnFieldEdited(std::string text);
  std::shared_ptr<DesktopLoginViewData> data_;
  bool asking_ = false;
  bool answered_ = false;
};
