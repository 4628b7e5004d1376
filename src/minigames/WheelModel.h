#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"
#include "core/CallTrace.h"

// When the in-level lucky wheel may be offered: seconds between offers, the coin limit below which
// wrong words bring it, the first level, the spins allowed per level and per day, the wrong words in
// a row and the idle seconds that bring it.
struct GameWheelCondition {
  int32_t CDTime = 0;
  int32_t GoldLimit = 0;
  int32_t OpenLevelId = 0;
  int32_t LevelGetTimeLimit = 0;
  int32_t DailyGetTimeLimit = 0;
  int32_t ContinueErrorTime = 0;
  int32_t IdleTime = 0;
};

// The model of the daily lucky wheel. Least form so far: the condition of the in-level offer and the
// spin counts it is checked against; the wheel itself grows with its feature. It starts through the
// shared start-up of its base.
class WheelModel : public ActivityBaseDataModel {
 public:
  void InitData() override { activityTypeId = ActivityTypeText(ActivityTypeID::Wheel); }
  int64_t LastShowGameWheelBtnTime = 0;  // Unix seconds: when the in-level wheel button was last shown
  int ErrorTime = 0;  // wrong swipes in a row on the board; a board word sets it back to 0
  // The level screen turns the offer check on when it opens.
  bool CanCheckWheel = true;
  GameWheelCondition wheelCondition;
  int32_t levelGetTimes = 0;  // spins in the level being played
  int32_t dailyGetTimes = 0;  // spins today

  int32_t GetContinueErrorTime() const { return wheelCondition.ContinueErrorTime; }
  int32_t GetGameIdleTime() const { return wheelCondition.IdleTime; }
  bool CheckWheelBasicCondition(int32_t level) const {
    return level >= wheelCondition.OpenLevelId && levelGetTimes < wheelCondition.LevelGetTimeLimit &&
           dailyGetTimes < wheelCondition.DailyGetTimeLimit;
  }
  // A won level counts towards the in-level wheel; noted in Orv::CallTrace until the wheel comes.
  void GameWheelPassLevel() { Orv::CallTrace::Record("WheelModel.GameWheelPassLevel"); }
  // False makes the finger target view hide its close button once (a finger won on the in-level wheel).
  bool ShowFingerClose = true;
  // Answers for the home pop-up queue (settable until the wheel comes); the calls are noted in
  // Orv::CallTrace.
  bool wheelIsOpen = false;
  bool todayIsAutoPoped = false;
  bool judgeWheelIsOpen() const { return wheelIsOpen; }
  bool TodayIsAutoPoped() const { return todayIsAutoPoped; }
  void showWheelView();
  void SaveWheelViewAutoPopDayID();
  // Reads the in-level offer's condition from the configuration; noted in Orv::CallTrace
  // ("WheelModel.ParseGameWheelCondition") until the wheel comes, wheelCondition is left as set.
  void ParseGameWheelCondition() { Orv::CallTrace::Record("WheelModel.ParseGameWheelCondition"); }

  // Set by the debug console only: the slot the in-level wheel stops on (−1: none, it draws), and a
  // one-draw weight [slot counted from 1, weight] for the daily wheel. The draws that honour them come
  // with the wheels; until then they are held here.
  static inline int32_t DebugWheelIndex = -1;
  std::vector<int32_t> RateTest;
  void rateTest_(int32_t id, int32_t rate) { RateTest = {id, rate}; }
  // The in-level wheel's saved spin counts as JSON.
  std::string WheelSaveDataJson() const {
    return "{\"levelGetTimes\":" + std::to_string(levelGetTimes) + ",\"dailyGetTimes\":" + std::to_string(dailyGetTimes) + "}";
  }
};
