#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"

// The player's saved counters of the gift pop-up groups (saved under "ACTIVITY_USER_DATA"): per group
// the level from which it may pop again, the day's pop-ups per group and the day's switch-ons per
// strategy gift (1 gold, 2 gem), and the moment of the last daily reset (Unix milliseconds).
struct ActivityUserDataVO {
  std::map<int32_t, int32_t> stageDic;
  int64_t everydayTime = 0;
  std::map<int32_t, int32_t> everydayPopCountDic;
  std::map<int32_t, int32_t> giftSwitchCountDic;

  std::string ToJson() const;
  // False (the record unchanged) when the text is not such a record.
  bool FromJson(const std::string& text);
};

// One gift offer on sale: its pop-up, whether it is full (only a piggy bank that is not full is not),
// its product's pop order (its thousands are the group number) and the placeholder mark (100).
struct ActivityPreferentialGiftGroupData {
  int mainPopId = 0;
  bool isFull = true;
  int32_t popOrder = 0;
  int32_t mark = 0;
};

// An item and the most of it the player may own.
struct GiftRuleItem {
  int32_t id = 0;
  int32_t num = 0;
};

// When a group may pop again: levels between two pop-ups, the item limit, pop-ups per day.
struct ActivityPreferentialGiftPopInfo {
  int32_t spaceStageNum = 0;
  GiftRuleItem needItemVo;
  int32_t popCount = 0;
};

// When a strategy gift may be switched on: the lowest level, the item limit, switch-ons per day.
struct ActivityPreferentialGiftSwitchInfo {
  int32_t openStage = 0;
  GiftRuleItem needItemVo;
  int32_t switchCount = 0;
};

// Sorts the gift offers on sale into a gold group (1) and a gem group (2) for the home pop-up queue,
// switches a strategy gift on for a player low on coins or diamonds, spaces a group's pop-ups by levels
// and limits them per day.
class ActivityUserDataModel : public Orv::BaseModel {
 public:
  static constexpr const char* saveDataKey = "ACTIVITY_USER_DATA";
  static constexpr int32_t kIceMark = 100;

  void InitModel() override;
  void SaveDataToDB();

  ActivityUserDataVO activityUserDataVO;
  std::vector<ActivityPreferentialGiftGroupData> groupList;
  std::map<int32_t, std::vector<ActivityPreferentialGiftGroupData>> groupDic;

  void UpdateGroupOpenDataList();
  bool CheckIsNextDayUpdate();
  void AddGroupIceGiftUpdateMark();
  void RemoveGroupIceGiftUpdateMark();
  void UpdateGroupOpenInfo(int32_t group);
  void UpdateGroupPopInfo(int32_t group);
  // The pop ids of the group's entries in order without repeats; empty when the group does not exist.
  std::vector<int> GetGroupDataMainPopIdList(int32_t group) const;
  // The current main-line level plus the group's spacing; 0 (no next level) without a pop rule.
  int32_t GetNextPopStageNum(int32_t group) const;
  void UpdateRecordData(int32_t groupIdx, int32_t openIdx, int32_t popCount, int32_t stageNum);

  static std::optional<ActivityPreferentialGiftPopInfo> GetStrategyDataPopConfig(int32_t group);
  static std::optional<ActivityPreferentialGiftSwitchInfo> GetStrategyDataSwitchConfig(int32_t gift);
  int32_t GetPassStageCount(int32_t group) const;
  static int GetActivityABGroupTag();

 private:
  void _AddGroupIceGift();
  void _AddGroupPigBankGift(bool full);
  void _AddGroupGMGiftGold();
  void _AddGroupGMGiftMixture();
  void _AddGroupGMGiftDiamond();
  void _AddGroupStrategyGiftGold();
  void _AddGroupStrategyGiftDiamond();
  void _UpdateGroupDataAndSort();
  void _SortGroupData();
  bool _CheckStrategyGiftSwitch(int32_t gift) const;
  bool _CheckStrategyGiftPop(int32_t group) const;
  bool _CheckCanPopMethod(int32_t group) const;
};
