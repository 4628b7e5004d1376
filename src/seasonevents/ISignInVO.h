#pragma once
// One day of one segment's sign-in calendar, a row of the table "EveryDaySign". RewardId lists the
// day's candidates ("type,id,num[:weight]" joined by "|"); SignInState and SignInReward are filled at
// run time and are not columns.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "platform/UserTagModel.h"
#include "seasonevents/ISignInRewardVO.h"

enum class SignInState : int { NO = 0, YES = 1 };

class ISignInVO {
 public:
  int32_t ID = 0;
  ::UserTag UserTag = ::UserTag::natural;
  std::string RewardId;

  ::SignInState SignInState = ::SignInState::NO;
  std::shared_ptr<ISignInRewardVO> SignInReward;

  YELVO_RECORD(ISignInVO, ID, UserTag, RewardId)
};
