#pragma once
// What the native user manager hands to a login callback: whether the login succeeded and its answer
// as a JSON object text. The title screen does not read it.
#include <string>

class LoginCompletData {
 public:
  bool isLoginSuccess = false;
  std::string value;
};
