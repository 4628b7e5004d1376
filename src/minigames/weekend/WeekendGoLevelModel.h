#pragma once
// The model of the weekend level event (activity 1011). Its period is cut into three sections from the
// period's begin: a warm-up that announces the event and holds a reward for afterwards, then two sections
// that each count the levels won while they run against three goals of their own. Everything lives in one
// saved record, "USER_WeekendGoLevel", written at once on every change; the period itself is the base's.
//
// Main thread only. Operations given a section they do not handle do nothing and save nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "activities/ActivityBaseDataModel.h"
#include "minigames/weekend/ASectionData.h"
#include "minigames/weekend/WeekendGoLevelSection.h"
#include "minigames/weekend/WeekendGoLevelVO.h"
#include "player/ItemVO.h"

class WeekendGoLevelModel : public ActivityBaseDataModel {
 public:
  static constexpr int32_t kGoalsPerSection = 3;
  // The item the last default goal names; it is no item of the game, and the main view pays the booster
  // below it instead.
  static constexpr int32_t kMissingItemId = 2004;
  static constexpr int32_t kMissingItemStandIn = 2003;

  std::string userWeekendGolevelKey = "USER_WeekendGoLevel";
  WeekendGoLevelVO userWeekendGoLevelVO;
  // The main view has opened since the app started (not saved).
  bool hasPopWeekendGolevelView = false;

  void InitModel() override;
  void InitData() override;
  void InitNewActivityData() override;
  void ClearOldActivityData() override;
  void ActivityStartAnalytic_cycle() override;
  void ActivityEndAnalytic_cycle() override;
  void SaveUserPBData() override;

  // The section running now by the game clock; none while the downloadable assets are incomplete.
  WeekendGoLevelSection GetCurActivitySection() const;
  // One won level for section 2 or 3.
  void AddWeekendGoLevelNum();
  // The first goal in list order that is reached and not claimed, in section 2 or 3; else -1.
  int32_t GetUnClaimSectionReward(int32_t section) const;
  bool CanPopWeekendGoLevelSectionView(int32_t section) const;
  void RecordPopSectionView(int32_t section, bool saveSection1Claim);
  void RecordSectionSee(int32_t section, int32_t stage);
  void RecordClaimRewardIndex(int32_t section, int32_t index);
  std::vector<ItemVO>& GetPreHotRewardList() { return userWeekendGoLevelVO.preHotRewardList; }

  // The record's parts of section 2 or 3 (null, or 0, for any other section).
  const std::vector<ASectionData>* SectionGoals(int32_t section) const;
  std::vector<int32_t>* SectionClaims(int32_t section);
  const std::vector<int32_t>* SectionClaims(int32_t section) const;
  int32_t* SectionPassStage(int32_t section);
  int32_t SectionSeeStage(int32_t section) const;
  // The start of the section after the given one (its end): S2 for 1, S3 for 2, the event's end for 3.
  int64_t SectionEndTime(int32_t section) const;

  // "id;count" entries split by "|"; an entry without exactly two fields is left out.
  static std::vector<ItemVO> GetItemVOList(std::string_view text);
  // "levels,reward list"; without exactly two fields a goal of 1 level that pays nothing.
  static ASectionData GetASetionData(std::string_view text);

  // Counts, seen counts, claims and flags back to nothing; times, goals and the warm-up reward stay.
  void Debug_ClearWeekGoLevelData();
};
