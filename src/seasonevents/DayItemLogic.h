#pragma once
// One day cell of the sign-in. Least form: the roll of today's reward, which the cell makes when it is
// first shown and which stays stored ("TODAY_SIGN_REWARD") until the day is claimed.
#include <memory>
#include <string>

#include "seasonevents/ISignInVO.h"

class SignInModel;

class DayItemLogic {
 public:
  // A reward from a candidate text "type,id,num"; none when it has fewer than three numbers.
  static std::shared_ptr<ISignInRewardVO> GetISignInRewardVOByRewardContent(const std::string& text);
  // Today's reward for `row`: the claimed one when the row is claimed, else the pending roll, else a
  // new roll (stored). Each candidate scores weight (default 10) times a draw from 0 to 99 of the
  // engine's random source, one draw per candidate in written order; the highest score wins, the first
  // written on a tie. Candidates that give no reward are left out (logged as a table fault), so none
  // only comes from a row without any valid candidate.
  static std::shared_ptr<ISignInRewardVO> RollTodayReward(const ISignInVO& row, SignInModel& model);
};
