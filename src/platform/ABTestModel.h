#pragma once
// The player's experiment groups. Each experiment keeps its group value (a short text) under its own
// local key; cosplay, condition, stage and local turntable also keep the group number (the value's first
// ";" part) under a key of their own. The early groups of ABTest live in one dictionary under
// "USER_ABTEST_KEY" (test name → [value, group name], the group name may be null).
//
// Stores save at once and report the experiment's user property; loading reports nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"

// The thirteen experiments, in the model's declared order.
enum class ABExp : int {
  Cosplay,
  Condition,
  Next,
  TaskEvent,
  Activity,
  Stage,
  LocalTurntable,
  Shop1,
  Shop2,
  ShopUI,
  Challenge,
  IncentivesAD,
  ActivityReward,
};
inline constexpr int kABExpCount = 13;

// What names and stores one experiment. Texts only; nullptr where the experiment has none.
struct ABExpInfo {
  const char* name;            // for log lines
  const char* localKey;        // the group value
  const char* tagKey;          // the group number (four experiments)
  const char* serverKey;       // the server prefs item
  const char* remoteKey;       // the remote configuration's candidate
  const char* localConstant;   // the configuration constant of local candidates
  char separator;              // between local candidates
  const char* userProperty;    // reported with the value, or with the number for the four
};
const ABExpInfo& ABExpOf(ABExp e);

class ABTestModel : public Orv::BaseModel {
 public:
  // ---- the stored groups, by experiment: the value, its local key, the group number and its key (four
  // experiments), the server prefs item
  std::string cosplayABTestConfig;
  static constexpr const char* cosplayABTestKey = "USER_ABTEST_MAIN_VALUE";
  int32_t cosplayABTestTag = 0;
  static constexpr const char* cosplayABTestTagKey = "COSPLAY_ABTEST_KEY";
  static constexpr const char* CosplayABTestServerKey = "COSPLAY_ABTEST_SERVER_KEY";

  std::string conditionABTestConfig;
  static constexpr const char* conditionABTestKey = "CONDITION_ABTEST_KEY";
  int32_t conditionABTestTag = 0;
  static constexpr const char* conditionABTestTagKey = "CONDITION_ABTEST_TAG_KEY";
  static constexpr const char* ConditionABTestServerKey = "CONDITION_ABTEST_SERVER_KEY";

  std::string nextABTestConfig;
  static constexpr const char* nextABTestKey = "NEXT_ABTEST_KEY";
  static constexpr const char* NextABTestServerKey = "NEXT_ABTEST_SERVER_KEY";

  std::string taskEventABTestConfig;
  static constexpr const char* taskEventABTestKey = "TASK_EVENT_ABTEST_KEY";
  static constexpr const char* TaskEventABTestServerKey = "TASK_EVENT_ABTEST_SERVER_KEY";

  std::string activityABTestConfig;
  static constexpr const char* activityABTestKey = "ACTIVITY_ABTEST_KEY";
  static constexpr const char* ActivityABTestServerKey = "ACTIVITY_ABTEST_SERVER_KEY";

  std::string StageABTestConfig;
  static constexpr const char* StageABTestKey = "STAGE_ABTEST_KEY";
  int32_t stageABTestTag = 0;
  static constexpr const char* StageABTestTagKey = "STAGE_ABTEST_TAG_KEY";
  static constexpr const char* StageABTestServerKey = "STAGE_ABTEST_SERVER_KEY";

  std::string localTurntableABTestConfig;
  static constexpr const char* LocalTurntableABTestKey = "LOCALTURNTABLE_ABTEST_KEY";
  int32_t localTurntableABTestTag = 0;
  static constexpr const char* LocalTurntableABTestTagKey = "LOCALTURNTABLE_ABTEST_TAG_KEY";
  static constexpr const char* LocalTurntableABTestServerKey = "LOCALTURNTABLE_ABTEST_SERVER_KEY";

  std::string shopABTestConfig;
  static constexpr const char* shopABTestKey = "SHOP_ABTEST_KEY";
  static constexpr const char* ShopABTestServerKey = "SHOP_ABTEST_SERVER_KEY";

  std::string shopABTest2Config;
  static constexpr const char* shopABTest2Key = "SHOP_ABTEST_TWO_KEY";
  static constexpr const char* ShopABTest2ServerKey = "SHOP_ABTEST_TWO_SERVER_KEY";

  // The early groups: test name -> record [value, group name (may be null)], in stored order; absent
  // until InitModel.
  using EarlyRecord = std::vector<std::optional<std::string>>;
  std::optional<engine::OrderedDict<std::string, EarlyRecord>> userABTestSubConfig;
  static constexpr const char* userABTestKey = "USER_ABTEST_KEY";

  std::string ShopUIABTestConfig;
  static constexpr const char* ShopUIABTestKey = "SHOP_UI_ABTEST_KEY";
  static constexpr const char* ShopUIABTestServerKey = "SHOP_UI_ABTEST_SERVER_KEY";

  std::string ChallengeABTestConfig;
  static constexpr const char* ChallengeABTestKey = "CHALLENGE_ABTEST_KEY";
  static constexpr const char* ChallengeABTestServerKey = "CHALLENGE_ABTEST_SERVER_KEY";

  std::string IncentivesADABTestConfig;
  static constexpr const char* IncentivesADABTestKey = "INCENTIVES_AD_ABTEST_KEY";
  static constexpr const char* IncentivesADABTestServerKey = "INCENTIVES_AD_ABTEST_SERVER_KEY";

  std::string ActivityRewardABTestConfig;
  static constexpr const char* ActivityRewardABTestKey = "ACTIVITY_REWARD_ABTEST_KEY";
  static constexpr const char* ActivityRewardABTestServerKey = "ACTIVITY_REWARD_ABTEST_SERVER_KEY";

  void InitModel() override;

  // ---- the value setters (store, save, report; the four with a group number also take it from the
  // value's first ";" part), by experiment
  void SetCosplayABTestValue(const std::string& v) { SetValue(ABExp::Cosplay, v); }
  void SetConditionABTestValue(const std::string& v) { SetValue(ABExp::Condition, v); }
  void SetNextABTestValue(const std::string& v) { SetValue(ABExp::Next, v); }
  void SetTaskEventABTestValue(const std::string& v) { SetValue(ABExp::TaskEvent, v); }
  void SetActivityABTestValue(const std::string& v) { SetValue(ABExp::Activity, v); }
  void SetStageABTestValue(const std::string& v) { SetValue(ABExp::Stage, v); }
  void SetLocalTurntableABTestValue(const std::string& v) { SetValue(ABExp::LocalTurntable, v); }
  void SetShopABTestValue(const std::string& v) { SetValue(ABExp::Shop1, v); }
  void SetShopABTest2Value(const std::string& v) { SetValue(ABExp::Shop2, v); }
  void SetShopUIABTestValue(const std::string& v) { SetValue(ABExp::ShopUI, v); }
  void SetChallengeABTestValue(const std::string& v) { SetValue(ABExp::Challenge, v); }
  void SetIncentivesADABTestValue(const std::string& v) { SetValue(ABExp::IncentivesAD, v); }
  void SetActivityRewardABTestValue(const std::string& v) { SetValue(ABExp::ActivityReward, v); }

  // ---- the group numbers: reading answers the number; writing stores, saves and reports it
  int32_t CosplayABTestTag() const { return cosplayABTestTag; }
  void CosplayABTestTag(int32_t tag) { SetTag(ABExp::Cosplay, tag); }
  int32_t ConditionABTestTag() const { return conditionABTestTag; }
  void ConditionABTestTag(int32_t tag) { SetTag(ABExp::Condition, tag); }
  int32_t StageABTestTag() const { return stageABTestTag; }
  void StageABTestTag(int32_t tag) { SetTag(ABExp::Stage, tag); }
  int32_t LocalTurntableABTestTag() const { return localTurntableABTestTag; }
  void LocalTurntableABTestTag(int32_t tag) { SetTag(ABExp::LocalTurntable, tag); }

  // ---- by experiment, for the manager's shared steps
  const std::string& Value(ABExp e) const;
  void SetValue(ABExp e, const std::string& value);
  // The group number of cosplay, condition, stage or local turntable; 0 for the others.
  int32_t Tag(ABExp e) const;
  void SetTag(ABExp e, int32_t tag);
  // Sets the value in memory only (no save, no report): the debug console and tests forcing a group.
  void ForceValue(ABExp e, const std::string& value);

  // The early groups.
  std::optional<std::vector<std::optional<std::string>>> GetValueABTestByKey(const std::string& key) const;
  void SaveUserABTestByKey(const std::string& key, const std::vector<std::optional<std::string>>& value);
  void SaveUserABTestData();

 private:
  std::string& ValueField(ABExp e);
  int32_t* TagField(ABExp e);
};
