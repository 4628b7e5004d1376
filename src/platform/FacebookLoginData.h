#pragma once
// The result of a native Facebook or Apple login, read from the JSON object the native side posts.
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Fields.h"

class FacebookLoginData {
 public:
  std::string id;
  std::string photoUrl;
  std::string token;
  bool isLoginSuccess = false;
  // With isLoginSuccess false: the player left the provider's window, which is no failure to report.
  bool isCancelled = false;

  YELVO_RECORD(FacebookLoginData, id, photoUrl, token, isLoginSuccess, isCancelled)
};

using FacebookLoginCallback = engine::Callback<void(const FacebookLoginData&)>;
