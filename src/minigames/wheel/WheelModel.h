#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"
#include "minigames/wheel/GameWheelData.h"
#include "minigames/wheel/WheelDataVO.h"
#include "minigames/wheel/WheelVO.h"
#include "player/ItemVO.h"

// When the in-level lucky wheel may be offered: seconds between offers, the coin count at or below which
// wrong words bring it, the first main-line level, the spins allowed per level and per day, the wrong
// words in a row and the idle seconds that bring it. All 0 until a condition constant was read (whose
// seven numbers come in another order: level, per level, per day, seconds, coins, wrong words, idle).
struct GameWheelCondition {
  int32_t CDTime = 0;
  int32_t GoldLimit = 0;
  int32_t OpenLevelId = 0;
  int32_t LevelGetTimeLimit = 0;
  int32_t DailyGetTimeLimit = 0;
  int32_t ContinueErrorTime = 0;
  int32_t IdleTime = 0;
};

// The model of the lucky wheels, both in one object.
//
// The daily wheel (activity 1005): a period's parameters give the slot sets ("…RewardObtain…" keys, one
// set each, in the parameter object's order), the price of each spin of the day ("Price") and the slot
// weights of each spin ("Rate", one group per spin). Each local day the count restarts and a set is drawn;
// the record ("WHEEL_DATA_KEY") keeps the count, the set, the slot of a spin not granted yet and the day of
// the last automatic pop-up. A set index past the sets uses set 0, a missing price is free.
//
// The in-level wheel: conditions picked by the player's tag ("TurntableTag" names a seven-number constant
// per tag), slots by tag ("LocalTurntable_Pay" for paying players, "LocalTurntable" otherwise), spin
// counts per day and per won level ("LevelWheelData"), a percent draw.
//
// A skin slot that cannot be granted (already owned, or its building slot still locked) weighs 0 in both
// draws, and granting a skin (GrantSkin) saves it as owned whatever a view shows of it.
//
// Main thread only; created by ObjectManager and started through its base.
class WheelModel : public ActivityBaseDataModel {
 public:
  // ---- daily wheel
  std::string wheelDataModelKey = "WHEEL_DATA_KEY";
  WheelDataVO wheelDataVo;
  int32_t maxWheelNumEveryDay = 0;
  std::vector<std::vector<WheelVO>> allRewardList;
  std::vector<WheelVO> wheelItemVOList;
  std::vector<ItemVO> priceItemVOList;
  std::vector<std::vector<int32_t>> allRateList;
  // Debug console only: [slot counted from 1, weight] for the next daily draw.
  std::vector<int32_t> RateTest;

  void InitModel() override;
  void InitData() override { activityTypeId = ActivityTypeText(ActivityTypeID::WHEEL); }
  void InitNewActivityData() override;
  void ClearOldActivityData() override {}
  void SaveUserPBData() override;

  // Runs the day check; open while spins are left today, unlock condition 12 holds and the period plays
  // or shows.
  bool judgeWheelIsOpen();
  // Restarts the day (count 0, a set drawn, stamp now, saved) when the stored day is before today and a
  // period is held; true when it did.
  bool judgeNewDay();
  // The spin of the day the next price and weights belong to: today's count, the last one once all are spun.
  int32_t SpinIndex() const;
  ItemVO getPriceItemVO() const;
  std::vector<int32_t> getWheelRateList() const;
  const std::vector<WheelVO>& getWheelVOList() const { return wheelItemVOList; }
  int32_t getMaxSpinNum() const { return maxWheelNumEveryDay; }
  int32_t getCurSpinNum() const { return wheelDataVo.intradayWheelCount; }
  // Counts one spin and saves; false (nothing changed) when today's spins are used up.
  bool changeCurSpinNum();
  // The daily draw over the weights of the next spin; the position of the won slot.
  int32_t randomWheelItemVO();
  int32_t getWheelIndex() { return randomWheelItemVO(); }
  void rateTest_(int32_t id, int32_t rate) { RateTest = {id, rate}; }
  void saveLastGetWheelReward(const WheelVO& slot);
  void clearLastWheelReward();
  const std::optional<WheelVO>& getLastWheelReward() const { return wheelDataVo.cacheRewardItem; }
  bool TodayIsAutoPoped() const;
  void SaveWheelViewAutoPopDayID();
  // Opens the daily wheel's view on the NORMAL layer.
  void showWheelView();

  // ---- skins on either wheel
  // Whether the slot's skin can still be granted: its building slot is unlocked and the skin not owned.
  static bool SkinGrantable(const WheelVO& slot);
  // Saves the skin as owned and reports it (way 6); false, granting nothing, when it cannot be granted.
  static bool GrantSkin(const WheelVO& slot);

  // ---- in-level wheel
  static constexpr const char* LevelWheelSaveKey = "LevelWheelData";
  GameWheelData wheelSaveData;
  std::vector<WheelVO> gameWheelData;
  GameWheelCondition wheelCondition;
  int ErrorTime = 0;  // wrong swipes in a row on the board; a board word sets it back to 0
  // False makes the finger target view hide its close button once (a finger won on the in-level wheel).
  bool ShowFingerClose = true;
  int64_t LastShowGameWheelBtnTime = 0;  // Unix seconds: last offer, button gone by itself or view closed
  bool CanCheckWheel = true;             // the level screen may test the offer
  // Debug console only: the slot the in-level wheel stops on (−1: none, it draws).
  static inline int32_t DebugWheelIndex = -1;

  void InitGameWheel();
  void ParseGameWheelCondition();
  const std::vector<WheelVO>& LoadGameWheelItems();
  bool CheckWheelBasicCondition(int32_t level) const {
    return level >= wheelCondition.OpenLevelId && wheelSaveData.LevelSpinTime < wheelCondition.LevelGetTimeLimit &&
           wheelSaveData.TodaySpinTime < wheelCondition.DailyGetTimeLimit;
  }
  int32_t GetGameIdleTime() const { return wheelCondition.IdleTime; }
  int32_t GetContinueErrorTime() const { return wheelCondition.ContinueErrorTime; }
  const GameWheelData& GetLevelWheelData() const { return wheelSaveData; }
  // Counts one in-level spin (day and level) and saves.
  void SaveLevelWheelData();
  // A won main-line level: the level count and the cool-down start again.
  void GameWheelPassLevel();
  // The in-level draw over gameWheelData: the debug index when it names a slot, else a percent draw.
  int32_t GetGameWheelIndex() const;
  // The in-level wheel's saved counts as JSON.
  std::string WheelSaveDataJson() const { return wheelSaveData.ToJson(); }

 private:
  void SetUpFromPeriod();
  void SaveWheelData();
  void SaveGameWheelData();
  // The day count restarts when the stored day (year and day of the year) is not today.
  bool RollGameWheelDay();
};
