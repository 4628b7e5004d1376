#pragma once
// The experiment groups: draws a group for each of the thirteen experiments (the remote configuration's
// value whole, else one of the local constant's candidates at random), applies it, answers the features
// that read it, and keeps the four server-synchronised groups (shop UI, incentive adverts, activity
// reward, challenge) in step with the server prefs store. The values live in ABTestModel.
//
// Per experiment: the stored value (Get...Value / Set...Value), the draw (Get...Config), the server
// item (Get...FromServer / Save...ToServer), the apply operation (Update...Config) and the readers.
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

  // CosplayABTest
  std::string GetCosplayABTestValue() const { return Value(ABExp::Cosplay); }
  void SetCosplayABTestValue(const std::string& v) { SetValue(ABExp::Cosplay, v); }
  std::string GetCosplayABTestConfig() { return Draw(ABExp::Cosplay); }
  std::optional<std::string> GetCosplayABTestFromServer() const { return FromServer(ABExp::Cosplay); }
  void SaveCosplayABTestToServer(const std::string& abTest) { SaveToServer(ABExp::Cosplay, abTest); }
  // ConditionABTest
  std::string GetConditionABTestValue() const { return Value(ABExp::Condition); }
  void SetConditionABTestValue(const std::string& v) { SetValue(ABExp::Condition, v); }
  std::string GetConditionABTestConfig() { return Draw(ABExp::Condition); }
  std::optional<std::string> GetConditionABTestFromServer() const { return FromServer(ABExp::Condition); }
  void SaveConditionABTestToServer(const std::string& abTest) { SaveToServer(ABExp::Condition, abTest); }
  // NextABTest
  std::string GetNextABTestValue() const { return Value(ABExp::Next); }
  void SetNextABTestValue(const std::string& v) { SetValue(ABExp::Next, v); }
  std::string GetNextABTestConfig() { return Draw(ABExp::Next); }
  std::optional<std::string> GetNextABTestFromServer() const { return FromServer(ABExp::Next); }
  void SaveNextABTestToServer(const std::string& abTest) { SaveToServer(ABExp::Next, abTest); }
  // TaskEventABTest
  std::string GetTaskEventABTestValue() const { return Value(ABExp::TaskEvent); }
  void SetTaskEventABTestValue(const std::string& v) { SetValue(ABExp::TaskEvent, v); }
  std::string GetTaskEventABTestConfig() { return Draw(ABExp::TaskEvent); }
  std::optional<std::string> GetTaskEventABTestFromServer() const { return FromServer(ABExp::TaskEvent); }
  void SaveTaskEventABTestToServer(const std::string& abTest) { SaveToServer(ABExp::TaskEvent, abTest); }
  // ActivityABTest
  std::string GetActivityABTestValue() const { return Value(ABExp::Activity); }
  void SetActivityABTestValue(const std::string& v) { SetValue(ABExp::Activity, v); }
  std::string GetActivityABTestConfig() { return Draw(ABExp::Activity); }
  std::optional<std::string> GetActivityABTestFromServer() const { return FromServer(ABExp::Activity); }
  void SaveActivityABTestToServer(const std::string& abTest) { SaveToServer(ABExp::Activity, abTest); }
  // StageABTest
  std::string GetStageABTestValue() const { return Value(ABExp::Stage); }
  void SetStageABTestValue(const std::string& v) { SetValue(ABExp::Stage, v); }
  std::string GetStageABTestConfig() { return Draw(ABExp::Stage); }
  std::optional<std::string> GetStageABTestFromServer() const { return FromServer(ABExp::Stage); }
  void SaveStageABTestToServer(const std::string& abTest) { SaveToServer(ABExp::Stage, abTest); }
  // LocalTurntableABTest
  std::string GetLocalTurntableABTestValue() const { return Value(ABExp::LocalTurntable); }
  void SetLocalTurntableABTestValue(const std::string& v) { SetValue(ABExp::LocalTurntable, v); }
  std::string GetLocalTurntableABTestConfig() { return Draw(ABExp::LocalTurntable); }
  std::optional<std::string> GetLocalTurntableABTestFromServer() const { return FromServer(ABExp::LocalTurntable); }
  void SaveLocalTurntableABTestToServer(const std::string& abTest) { SaveToServer(ABExp::LocalTurntable, abTest); }
  // ShopABTest
  std::string GetShopABTestValue() const { return Value(ABExp::Shop1); }
  void SetShopABTestValue(const std::string& v) { SetValue(ABExp::Shop1, v); }
  std::string GetShopABTestConfig() { return Draw(ABExp::Shop1); }
  std::optional<std::string> GetShopABTestFromServer() const { return FromServer(ABExp::Shop1); }
  void SaveShopABTestToServer(const std::string& abTest) { SaveToServer(ABExp::Shop1, abTest); }
  // ShopABTest2
  std::string GetShopABTest2Value() const { return Value(ABExp::Shop2); }
  void SetShopABTest2Value(const std::string& v) { SetValue(ABExp::Shop2, v); }
  std::string GetShopABTest2Config() { return Draw(ABExp::Shop2); }
  std::optional<std::string> GetShopABTest2FromServer() const { return FromServer(ABExp::Shop2); }
  void SaveShopABTest2ToServer(const std::string& abTest) { SaveToServer(ABExp::Shop2, abTest); }
  // ShopUIABTest
  std::string GetShopUIABTestValue() const { return Value(ABExp::ShopUI); }
  void SetShopUIABTestValue(const std::string& v) { SetValue(ABExp::ShopUI, v); }
  std::string GetShopUIABTestConfig() { return Draw(ABExp::ShopUI); }
  std::optional<std::string> GetShopUIABTestFromServer() const { return FromServer(ABExp::ShopUI); }
  void SaveShopUIABTestToServer(const std::string& abTest) { SaveToServer(ABExp::ShopUI, abTest); }
  // ChallengeABTest
  std::string GetChallengeABTestValue() const { return Value(ABExp::Challenge); }
  void SetChallengeABTestValue(const std::string& v) { SetValue(ABExp::Challenge, v); }
  std::string GetChallengeABTestConfig() { return Draw(ABExp::Challenge); }
  std::optional<std::string> GetChallengeABTestFromServer() const { return FromServer(ABExp::Challenge); }
  void SaveChallengeABTestToServer(const std::string& abTest) { SaveToServer(ABExp::Challenge, abTest); }
  // IncentivesADABTest
  std::string GetIncentivesADABTestValue() const { return Value(ABExp::IncentivesAD); }
  void SetIncentivesADABTestValue(const std::string& v) { SetValue(ABExp::IncentivesAD, v); }
  std::string GetIncentivesADABTestConfig() { return Draw(ABExp::IncentivesAD); }
  std::optional<std::string> GetIncentivesADABTestFromServer() const { return FromServer(ABExp::IncentivesAD); }
  void SaveIncentivesADABTestToServer(const std::string& abTest) { SaveToServer(ABExp::IncentivesAD, abTest); }
  // ActivityRewardABTest
  std::string GetActivityRewardABTestValue() const { return Value(ABExp::ActivityReward); }
  void SetActivityRewardABTestValue(const std::string& v) { SetValue(ABExp::ActivityReward, v); }
  std::string GetActivityRewardABTestConfig() { return Draw(ABExp::ActivityReward); }
  std::optional<std::string> GetActivityRewardABTestFromServer() const { return FromServer(ABExp::ActivityReward); }
  void SaveActivityRewardABTestToServer(const std::string& abTest) { SaveToServer(ABExp::ActivityReward, abTest); }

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
