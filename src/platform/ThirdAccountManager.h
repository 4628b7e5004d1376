#pragma once
// The Facebook and Apple login bridge. A login button calls FacebookLogin (or AppleIDLogin) with a
// callback; the Android variant asks com.tessel.gamebridge.FacebookManager to log in, whose answer
// reaches "SDKMessenger" and, 0.2 s later, FacebookLoginComplete or AppleIDLoginComplete. A success
// stores the login with the account-binding model, shows a toast, raises
// EVENT_FACEBOOK_LOGIN_CALLBACK and calls the callback once; a failure raises the event and opens the
// login-failed pop-up, leaving the login pending; a cancel (the answer's isCancelled) only raises the event. Tokens are never written to a log.
#include "platform/FacebookLoginData.h"
#include "platform/ThirdLoginType.h"

class ThirdAccountManager {
 public:
  virtual ~ThirdAccountManager() = default;
  virtual void FacebookLogin(const FacebookLoginCallback& callback) { facebookLoginCallback = callback; }
  virtual void AppleIDLogin(const FacebookLoginCallback& callback) { (void)callback; }
  virtual void FacebookLogout() {}

  void FacebookLoginComplete(const std::string& json);
  void AppleIDLoginComplete(const std::string& json);
  void FacebookLoginCallback(FacebookLoginData loginData, bool isAppleIDLogin);
  // True with a network; otherwise the "NO_NETWORK_TIPS" toast and false.
  bool HasNetwork();

  ThirdLoginType WantLoginUseType = ThirdLoginType::Facebook;
  ::FacebookLoginCallback facebookLoginCallback;
};

class ThirdAccountManager_Android : public ThirdAccountManager {
 public:
  void FacebookLogin(const ::FacebookLoginCallback& callback) override;
  void FacebookLogout() override;
};

namespace Orv {
class ThirdAccountManager_iOS : public ThirdAccountManager {};
}  // namespace Orv
