#include "platform/ThirdAccountManager.h"

#include "core/CallTrace.h"

void ThirdAccountManager::FacebookLogin(const FacebookLoginCallback& callback) {
  Orv::CallTrace::Record("ThirdAccountManager.FacebookLogin");
  FacebookLoginData failed;
  if (callback) callback(failed);
}
