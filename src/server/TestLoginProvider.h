#pragma once
// The test login provider shared by the game's stand-in login and the stand-in server: a test
// account's token is the MD5 of the setting "test_login_secret", the login key and the id, so the
// server can check that whoever binds an id holds that account's token. No real provider is called;
// the secret and the tokens are never logged.
#include <string>

#include "engine/crypto/Md5.h"

namespace TestLoginProvider {
inline std::string Token(const std::string& secret, const std::string& loginKey, const std::string& id) {
  return engine::Md5::Hex(secret + "|" + loginKey + "|" + id);
}
}  // namespace TestLoginProvider
