#pragma once
// The player profile, stored whole under "USER_DATA": identity (server user id, name, avatar, pet
// name), the flags that steer the first runs, registration, online and launch-day bookkeeping, the
// rating and notice state, a few daily counters and per-feature marks.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"

class UserDataVO : public Orv::BaseVO {
 public:
  std::string userId;
  std::string userName;
  int32_t characterID = 0;
  std::string petName;
  bool isVibrate = false;
  bool isADRemoved = false;
  bool isPurchased = false;
  bool isFirstEnterGame = false;   // the initial items are still to be granted
  bool isFinishEnterGame = false;  // the first entry (with the intro) is done
  bool isPlayFirstStory = true;
  bool isFirstEnterMain = true;
  bool isSecondEnterGame = false;
  int64_t lastRegisterTime = 0;    // Unix seconds
  int64_t lastOnlineTime = 0;      // Unix seconds
  int64_t TodayFirstLaunchTimestamp = 0;  // day number of the last launch day
  int64_t LaunchDayCount = 0;
  bool isOpenStarBox = false;
  bool isOpenThemeChip = false;
  bool isOpenAI = false;
  bool isNoticeReward = false;
  bool isRated = false;
  int32_t openRateLevel = -9999;
  int32_t openExchangeLevel = -9999;
  std::vector<int32_t> todayPassLevelNum;  // {yyyyMMdd of the day, levels passed that day}
  std::string hotRewardVersion;
  std::string gameInstallVersion;
  std::string gameNoticeVersion;
  int64_t exchangeSign = 0;
  int64_t energyRecoverySign = 0;  // Unix milliseconds of the last daily energy reset
  int32_t energyRecoveryNum = 0;
  int32_t energyBuyNum = 0;
  bool isVersionUpdate = false;
  int32_t curTownMapID = 2;
  bool fbFansClaim = false;
  bool firstShowStageAD = true;
  bool firstShowWheelAD = true;

  YELVO_FIELDS(UserDataVO, Orv::BaseVO, userId, userName, characterID, petName, isVibrate, isADRemoved, isPurchased,
               isFirstEnterGame, isFinishEnterGame, isPlayFirstStory, isFirstEnterMain, isSecondEnterGame,
               lastRegisterTime, lastOnlineTime, TodayFirstLaunchTimestamp, LaunchDayCount, isOpenStarBox,
               isOpenThemeChip, isOpenAI, isNoticeReward, isRated, openRateLevel, openExchangeLevel,
               todayPassLevelNum, hotRewardVersion, gameInstallVersion, gameNoticeVersion, exchangeSign,
               energyRecoverySign, energyRecoveryNum, energyBuyNum, isVersionUpdate, curTownMapID, fbFansClaim,
               firstShowStageAD, firstShowWheelAD)
};
