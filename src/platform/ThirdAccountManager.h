#pragma once
// The Facebook and Apple login bridge of the platform facade. For now the desktop stand-in has no
// Facebook: a login notes itself in Orv::CallTrace ("ThirdAccountManager.FacebookLogin") and answers
// at once with a failed login, so callers always go on.
#include "platform/FacebookLoginData.h"

class ThirdAccountManager {
 public:
  virtual ~ThirdAccountManager() = default;
  virtual void FacebookLogin(const FacebookLoginCallback& callback);
  virtual void AppleIDLogin(const FacebookLoginCallback& callback) { (void)callback; }
};
