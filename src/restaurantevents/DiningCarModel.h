#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"

// The model of the dining-car event. For now it holds nothing of its own; the profile's day marks are
// noted in Orv::CallTrace ("DiningCarModel.SaveCurrentLocalMark", "DiningCarModel.UpdateLocalMarkData(<True|False>)")
// and change nothing until the event comes. It starts through the shared start-up of its base.
class DiningCarModel : public ActivityBaseDataModel {
 public:
  // Its open mark lives under its own server prefs key.
  void InitData() override {
    activityTypeId = ActivityTypeText(ActivityTypeID::DiningCar);
    saveLocalMarkKey = "LocalActivityMark_dinner";
  }
  void SaveCurrentLocalMark() override;
  void UpdateLocalMarkData(bool forced);
 public:
  // Answer for the home pop-up queue and icons (settable until the event comes); closed while the
  // exchange event runs or shows, except in the activity experiment group 3.
  bool checkOpen = false;
  bool CheckOpen() const;
  // The results screen's automatic pop-up: a counter of won levels against the event's level limit,
  // while the event is playing (settable until the event comes) and an ice cream can be composed.
  bool isPlaying = false;
  bool canCompose = false;
  int32_t levelLimit = 1;
  int32_t m_AutoPopIdx = 0;
  bool IsPlaying() const { return isPlaying; }
  void AddAutoPopIdx(int32_t n) { m_AutoPopIdx += n; }
  bool CheckAutoPopIdx() const { return m_AutoPopIdx / (levelLimit > 1 ? levelLimit : 1) > 0; }
  void ResetAutoPopIdx() { m_AutoPopIdx = 0; }
  bool IsCheckCompose() const { return canCompose; }
  // The letters the boards mark for the dining car (settable until the event comes).
  std::vector<std::string> wordLetterKeys;
  std::vector<std::string> GetWordLetterKeyList() const { return wordLetterKeys; }

  // The owned letters by slot (A, E, I, O, U) and the progress of the held event; saved on change.
  // Progress is kept only while an event is held (settable until the event comes).
  bool holdsActivity = false;
  std::vector<int32_t> ownData = std::vector<int32_t>(5, 0);
  int32_t progressNum = 0;
  int32_t GetOwnDataByIdx(int idx) const { return idx >= 0 && idx < static_cast<int>(ownData.size()) ? ownData[idx] : 0; }
  // Adds `delta` to slot `idx` (never below 0); false for a slot outside the five.
  bool AddOwnDataByIdx(int idx, int32_t delta);
  int32_t GetDiningCarProgressNum() const { return progressNum; }
  void SetDiningCarProgressNum(int32_t value);
};
