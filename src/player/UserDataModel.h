#pragma once
// The player profile model: one UserDataVO saved whole under "USER_DATA" after every change. It also
// grants the initial items at the first play, detects an app update, answers the server data keys
// "avatar" and "name", decides whether the rating pop-up is withheld on this device and, with the
// debug switch on, shows every error log in the notice pop-up.
//
// Made by ObjectManager and started in the model set-up step; InitUserData runs once per start when
// the player enters the game. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/scene/EventData.h"
#include "player/UserDataVO.h"

class UserDataModel : public Orv::BaseModel {
 public:
  const std::string userKey = "USER_DATA";
  UserDataVO userDataVo;
  std::string gameNoticeTitle;
  std::string gameNoticeContent;
  bool errorPopTipSwitch = false;
  bool isPopVersionUpdate = false;

  ~UserDataModel() override;

  void InitModel() override;
  // The first play: the initial items while they are due, then the daily energy reset.
  void InitUserData();
  void CheckEnergyReset();
  void SetLaunch();
  // The new app version when it is newer than the saved one (and then stored), else "".
  std::string CheckGameInstallVersionUpdate(const std::string& savedVersion);
  void SaveUserData();

  // ---- identity
  const std::string& UserId() const;
  void set_UserId(const std::string& id);
  std::string UserName() const;
  void set_UserName(const std::string& name);
  int CharacterID() const;
  void set_CharacterID(int id);
  std::string PetName() const;
  void set_PetName(const std::string& name);
  bool IsFirstEnterGame() const;
  void set_IsFirstEnterGame(bool on);
  int64_t getRegisterTime() const;
  void setRegisterTime(int64_t t);
  // Opens the naming pop-up for the player or the pet.
  void SetCharacterName(bool isChangeName, std::function<void()> callBack, int type);

  // ---- flags and counters
  bool isVibrate() const { return userDataVo.isVibrate; }
  void setVibrate(bool on);
  bool isADRemoved() const { return userDataVo.isADRemoved; }
  void setADRemoved(bool on);
  bool isPurchased() const { return userDataVo.isPurchased; }
  void setPurchased(bool on);
  void setFirstShowStageAD(bool on);
  void setFirstShowWheelAD(bool on);
  bool IsOpenStarBox() const { return userDataVo.isOpenStarBox; }
  void SetStarBoxOpenState(bool on);
  bool IsOpenThemeChip() const { return userDataVo.isOpenThemeChip; }
  void SetThemeChipOpenState(bool on);
  void SetFinishEnterGame(bool on, bool needSave);
  void SetIsPlayFirstStory(bool on);
  void SetIsFirstEnterMain(bool on);
  void SetSecondEnterGame(bool on);
  void SetIsOpenAI(bool on);
  void SetIsNoticeReward(bool on);
  bool IsNoticeReward() const { return userDataVo.isNoticeReward; }
  bool isRated() const { return userDataVo.isRated; }
  void setIsRated(bool on);
  int GetOpenRateLevel() const { return userDataVo.openRateLevel; }
  void SetOpenRateLevel(int level);
  int GetExchangeLevel() const { return userDataVo.openExchangeLevel; }
  void SetExchangeLevel(int level);
  void SaveHotRewardVersion(const std::string& version);
  std::string GetHotRwardVersion() const { return userDataVo.hotRewardVersion; }
  void SetExchangeSign(int64_t sign);
  void SetEnergyRecoverySign();
  int64_t GetEnergyRecoverySign() const { return userDataVo.energyRecoverySign; }
  void SetEnergyRecoveryNum(int n, bool isReset);
  void SetEnergyBuyNum(int n, bool isReset);
  int GetEnergyRecoveryNum() const { return userDataVo.energyRecoveryNum; }
  int GetEnergyBuyNum() const { return userDataVo.energyBuyNum; }
  void SetVersionUpdateReward(bool on);
  bool IsPopNotice() const { return !userDataVo.gameNoticeVersion.empty(); }
  void ResetGameNoticeVersion();
  void SaveCurTownMap(int townID);
  void FacebookFansClaim();
  void SetLastOnlineTime();

  // ---- levels passed today (the day id is today's local date yyyyMMdd)
  int GetTodayPassLevelNum() const;
  void AddTodayPassLevelNum();

  // ---- configuration readers
  std::optional<std::vector<std::string>> GetEnergyConfig() const;
  bool GetEnergyBusinessSwitch() const;

  // ---- marks of other features
  void SaveActivityMark();
  void SetOpenNextDayMethod();

  // Whether the rating pop-up is withheld on this device.
  bool GetRateIsShield() const;

  // ---- server ("avatar", "name")
  void SyncHeadServerData(const std::string& dataJson);
  void SyncNickNameServerData(const std::string& dataJson);
  void DataConflictChangeHead(const std::string& dataJson);
  void DataConflictChangeNick(const std::string& dataJson);
  int GetHeadIdDataToServer() const { return CharacterID(); }
  std::string GetNickNameDataToServer() const { return UserName(); }
  void SaveHeadToServer(int id);
  void SaveNickNameToServer(const std::string& name);

  // The listener of EVENT_SHOW_ERROR_POP.
  void UpdateErrorPopUIShow(int tag, const engine::EventData& data);

 private:
  // Sets a flag and saves, only when it changes.
  void SetWhenChanged(bool UserDataVO::*field, bool on);
  static int TodayDayId();
  bool listening_ = false;
};
