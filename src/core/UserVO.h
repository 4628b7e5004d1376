#pragma once
// The device-local settings: sound switches, the notification switch, the chosen language and three
// identifier slots. Stored as one compact JSON object under "USER_DEFAULT_INFO" (see UserDefault).
#include <string>

#include "core/BaseVO.h"

namespace Orv {

class UserVO : public BaseVO {
 public:
  bool isMusicOn = true;
  bool isEffectOn = true;
  bool isNoticeOn = true;
  std::string userId;
  std::string openId;
  std::string language;  // a language code; empty until first set
  std::string ABTestGroup = "default";

  YELVO_FIELDS(UserVO, BaseVO, isMusicOn, isEffectOn, isNoticeOn, userId, openId, language, ABTestGroup)
};

}  // namespace Orv
