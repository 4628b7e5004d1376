#pragma once
// The seven-day sign-in: the calendar rows of the player's segment, the days claimed in the running
// cycle and the stored claim. Everything is local (never uploaded) and runs on the device's UTC clock
// read in the local zone (the engine clock and zone), not on the server time nor the game clock.
//
// Saved: "SIGNIN_DAY_KEY" (the cycle's claims in the dictionary form), "SIGNIN_Last_KEY" (last day
// index "|" UTC milliseconds of that claim), "TODAY_SIGN_REWARD" (the pending roll), "ENTER_LEVEL_KEY"
// (UTC milliseconds of the last level entry). Times are whole milliseconds written as plain integers,
// so the texts read the same in every locale; older texts with a fraction ("." or ",") are still read.
//
// The registry makes the model but never starts it: the sign-in view starts it each time it opens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "core/DateTime.h"
#include "engine/text/OrderedDict.h"
#include "seasonevents/ISignInVO.h"

class SignInModel : public Orv::BaseModel {
 public:
  static constexpr const char* SignInDayKey = "SIGNIN_DAY_KEY";
  static constexpr const char* SignInLastKey = "SIGNIN_Last_KEY";
  static constexpr const char* TodaySignReward = "TODAY_SIGN_REWARD";
  static constexpr const char* EnterLevelKey = "ENTER_LEVEL_KEY";
  static constexpr int Day7 = 6;

  void InitModel() override;
  // The current segment's rows, switching segment (claims carried by position) when the player's tag
  // changed; empty when there is nothing to show.
  std::vector<ISignInVO*> GetSignData();
  void SaveSignInMap(int day, const ISignInRewardVO& reward);
  std::string GetLastSignMap();
  void SaveTodayReward(const std::string& text);
  std::string GetTodayReward();
  void SaveEnterLevel();
  void RemoveEnterLevel();

  // 1970-01-01 00:00:00.000 without a time zone: the epoch of the millisecond clock.
  static Orv::DateTime startDateTime();
  // UTC milliseconds of the engine clock since `startDateTime`.
  static int64_t GetUTCMilliseconds();
  // `startDateTime` plus `nowTime` milliseconds, taken as UTC, in the local zone.
  static Orv::DateTime GetLocalDateTime(int64_t nowTime);
  // Milliseconds of a stored time text: a whole number, or an older text with a "." or "," fraction
  // (dropped); absent when the text is no number.
  static std::optional<int64_t> ParseStoredMillis(const std::string& text);

  // Short reward ids of older versions (1..5) become item ids; an unknown type becomes ItemProp.
  static ISignInRewardVO* ChangeDataToNew(ISignInRewardVO* vo);
  // The pieces of `text` split at `sep`, empty pieces dropped.
  static std::vector<std::string> SplitContent(const std::string& text, char sep);

  const engine::OrderedDict<int, ISignInRewardVO>& SignInRewardDic() const { return signInRewardDic; }
  ::UserTag CurrentUserTag() const { return userTag; }

 private:
  static void SortById(std::vector<ISignInVO*>& rows);

  engine::OrderedDict<int, std::vector<ISignInVO*>> signInDic;
  std::optional<std::vector<ISignInVO*>> curUserSignInVoList;
  engine::OrderedDict<int, ISignInRewardVO> signInRewardDic;
  ::UserTag userTag = ::UserTag::natural;
};
