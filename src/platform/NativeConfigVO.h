#pragma once
// The native bridge's configuration: the support mail address and the share and store-page addresses
// per platform. The scene entry installs one that carries the support mail setting.
#include <string>

#include "engine/scene/Fields.h"

class NativeConfigVO {
 public:
  std::string supportMail;
  std::string shareUrl_android;
  std::string shareUrl_ios;
  std::string praiseUrl_android;
  std::string praiseUrl_ios;

  YELVO_RECORD(NativeConfigVO, supportMail, shareUrl_android, shareUrl_ios, praiseUrl_android, praiseUrl_ios)
};
