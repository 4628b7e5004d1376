#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>
#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityTypeID.h"
#include "core/CallTrace.h"

// The model of the weekend level event. For now it holds nothing of its own; it grows with its feature. It
// starts through the shared start-up of its base.
class WeekendGoLevelModel : public ActivityBaseDataModel {
 public:
  // The event repeats under one record id: a new begin time starts a new period.
  void InitData() override {
    activityTypeId = ActivityTypeText(ActivityTypeID::WeekendGoLevel);
    isCycleActivity = true;
  }
  // A won level; noted in Orv::CallTrace until the event counts it.
  void AddWeekendGoLevelNum() { Orv::CallTrace::Record("WeekendGoLevelModel.AddWeekendGoLevelNum"); }
  // Answers for the home pop-up queue and icons (settable until the event comes).
  int32_t curActivitySection = 0;
  std::vector<int32_t> canPopSections;  // sections whose view may pop
  std::vector<int32_t> FristSectionClaimList, SecondSectionClaimList;
  int32_t unClaimSectionReward = -1;
  bool hasPopWeekendGolevelView = false;
  int32_t GetCurActivitySection() const { return curActivitySection; }
  bool CanPopWeekendGoLevelSectionView(int32_t section) const {
    return std::find(canPopSections.begin(), canPopSections.end(), section) != canPopSections.end();
  }
  int32_t GetUnClaimSectionReward(int32_t) const { return unClaimSectionReward; }
  // The pass counts and seen stages of the two sections and the four auto-pop flags; saved on change.
  int32_t FristSectionPassStage = 0, SecondSectionPassStage = 0;
  int32_t FristSectionSeenStage = 0, SecondSectionSeenStage = 0;
  bool autoPopFlags[4] = {false, false, false, false};
  void SaveWeekendGoLevelData();
  // The debug reset: both sections back to nothing passed, seen or claimed, no pop-up due.
  void Debug_ClearWeekGoLevelData();
};
