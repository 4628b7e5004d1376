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

  YELVO_RECORD(FacebookLoginData, id, photoUrl, token, isLoginSuccess)
};

using FacebookLoginCallback = engine::Callback<void(const FacebookLoginData&)>;
