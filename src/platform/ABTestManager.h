#pragma once
// The experiment groups: draws a group for each of the thirteen experiments (the remote configuration's
// value whole, else one of the local constant's candidates at random), applies it, answers the features
// that read it, and keeps the four server-synchronised groups (shop UI, incentive adverts, activity
// reward, challenge) in step with the server prefs store. The values live in ABTestModel.
//
// Per experiment the family is Get<X>Value / Set<X>Value (the stored value), Get<X>Config (draw),
// Get<X>FromServer / Save<X>ToServer, with X one of CosplayABTest, ConditionABTest, NextABTest,
// TaskEventABTest, ActivityABTest, StageABTest, LocalTurntableABTest, ShopABTest, ShopABTest2,
// ShopUIABTest, ChallengeABTest, IncentivesADABTest, ActivityRewardABTest; the apply operations and the
// readers are named one by one below.
//
// The readers the level, results and tutorial code call without an instance stay static. Without the
// model registry (unit tests of other folders) they answer the settable fallbacks below; the engine
// reset of those folders puts the fallbacks back.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ABTestModel.h"

class ABTestManager {
 public:
  static ABTestManager& Instance();
  static ABTestManager& GetInstance() { return Instance(); }

  // The stored value, "" when none (or without the model).
  std::string Value(ABExp e) const;
  void SetValue(ABExp e, const std::string& value);
  // Draws the group when none is stored; returns the stored value.
  std::string Draw(ABExp e);
  // Draws, then applies the group.
  void Apply(ABExp e);
  std::optional<std::string> FromServer(ABExp e) const;
  void SaveToServer(ABExp e, const std::string& abTest);

#define YELVO_ABTEST_FAMILY(X, exp)                                                   \
  std::string Get##X##Value() const { return Value(exp); }                            \
  void Set##X##Value(const std::string& v) { SetValue(exp, v); }                      \
  std::string Get##X##Config() { return Draw(exp); }                                  \
  std::optional<std::string> Get##X##FromServer() const { return FromServer(exp); }   \
  void Save##X##ToServer(const std::string& abTest) { SaveToServer(exp, abTest); }
  YELVO_ABTEST_FAMILY(CosplayABTest, ABExp::Cosplay)
  YELVO_ABTEST_FAMILY(ConditionABTest, ABExp::Condition)
  YELVO_ABTEST_FAMILY(NextABTest, ABExp::Next)
  YELVO_ABTEST_FAMILY(TaskEventABTest, ABExp::TaskEvent)
  YELVO_ABTEST_FAMILY(ActivityABTest, ABExp::Activity)
  YELVO_ABTEST_FAMILY(StageABTest, ABExp::Stage)
  YELVO_ABTEST_FAMILY(LocalTurntableABTest, ABExp::LocalTurntable)
  YELVO_ABTEST_FAMILY(ShopABTest, ABExp::Shop1)
  YELVO_ABTEST_FAMILY(ShopABTest2, ABExp::Shop2)
  YELVO_ABTEST_FAMILY(ShopUIABTest, ABExp::ShopUI)
  YELVO_ABTEST_FAMILY(ChallengeABTest, ABExp::Challenge)
  YELVO_ABTEST_FAMILY(IncentivesADABTest, ABExp::IncentivesAD)
  YELVO_ABTEST_FAMILY(ActivityRewardABTest, ABExp::ActivityReward)
#undef YELVO_ABTEST_FAMILY

  void UpdateCosplayConfig() {}
  void UpdateConditionConfig() { Apply(ABExp::Condition); }
  void UpdateNextConfig() { Apply(ABExp::Next); }
  void UpdateTaskEventConfig() { Apply(ABExp::TaskEvent); }
  void UpdateActivityConfig() { Apply(ABExp::Activity); }
  void UpdateStageConfig() {}
  void UpdateLocalTurntableConfig() { Apply(ABExp::LocalTurntable); }
  void UpdateShopConfig() { Apply(ABExp::Shop1); }
  void UpdateShopConfig2() { Apply(ABExp::Shop2); }
  void UpdateShopUIConfig() { Apply(ABExp::ShopUI); }
  void UpdateChallengeConfig() { Apply(ABExp::Challenge); }
  void UpdateIncentivesADConfig() { Apply(ABExp::IncentivesAD); }
  void UpdateActivityRewardConfig() { Apply(ABExp::ActivityReward); }

  // Readers (no side effect).
  int ShopUIABTestTag() const { return NumberOr(ABExp::ShopUI, 1); }
  int ActivityRewardABTestTag() const { return NumberOr(ABExp::ActivityReward, 1); }
  int GetShopAbTestTag() const { return NumberOr(ABExp::Shop1, 1); }
  int GetShopAbTestTag2() const { return NumberOr(ABExp::Shop2, 1); }
  int GetConditionABTestTag() const;
  int GetStageABTestTag() const;
  int GetLocalTurntableABTestTag() const;
  bool GetEventState() const { return mEventClassify == 1; }
  std::string GetEventABTestValue() const;
  std::string GetTaskABTestValue() const;
  const std::string& GetWheelCondation() const { return mWheelCondation; }

  static int GetActivityTag() { return 2; }
  // 0 for an empty value (challenge mode closed); 1 step limit, 2 time limit.
  static int ChallengeABTestTag();
  // Forces the challenge group (tests, the debug console): in memory, nothing saved or reported.
  static void SetChallengeABTestTag(int tag);
  // True when the next value is exactly "1" (so false with none stored).
  static bool GetNextState();
  static inline bool nextState = false;
  static int IncentivesADABTestTag();
  static inline int incentivesADTag = 0;
  static int GetCosplayABTestTag();

  // Shop UI, incentive adverts, activity reward and challenge, in that order.
  void UpdateDataConfigForABTest();
  // At login: the server's copy of the four wins when it is not empty; an empty one takes the local value.
  static void SyncServerABTest();
  // After login: uploads the four where the local value is set and differs.
  static void SaveABTestToServer();
  static void CheckShopTest() {}
  // The configuration-constant row of that key (the first one) has its status flag set.
  static bool IsActiveAbTestByKey(const std::string& key);

  int mEventClassify = 0;
  int mTaskClassify = 0;
  std::string mTaskTestConfig;
  std::string mWheelCondation = "LocalTurntableCondition";

 private:
  static ABTestModel* Model();
  // The value as an integer (0 when it is not a number), `whenEmpty` for an empty value.
  int NumberOr(ABExp e, int whenEmpty) const;
  void ParseTaskEvent();
  void ApplyTaskEvent();
  static inline int challengeTag = 0;
};
