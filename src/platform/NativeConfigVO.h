#pragma once
// The native bridge's configuration: the support mail address, the share links per package and
// platform, and the store-page addresses (carried, read by nothing: the Android store page comes from
// NativeManager::PRAISE_URL_ANDROID). The scene entry installs one that carries the support mail
// setting.
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "core/UserKV.h"
#include "engine/scene/Fields.h"

class NativeConfigVO : public Orv::BaseVO {
 public:
  std::string supportMail;
  std::vector<Orv::UserKV_string_string> shareUrl_android;
  std::vector<Orv::UserKV_string_string> shareUrl_ios;
  std::string praiseUrl_android = "market://details?id=";
  std::vector<Orv::UserKV_string_string> praiseUrl_ios;

  YELVO_FIELDS(NativeConfigVO, Orv::BaseVO, supportMail, shareUrl_android, shareUrl_ios, praiseUrl_android, praiseUrl_ios)
};
