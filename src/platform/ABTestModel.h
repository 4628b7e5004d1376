#pragma once
// The player's experiment groups. Each experiment keeps its group value (a short text) under its own
// local key; cosplay, condition, stage and local turntable also keep the group number (the value's first
// ";" part) under a key of their own. The early groups of ABTest live in one dictionary under
// "USER_ABTEST_KEY" (test name → [value, group name], the group name may be null).
//
// Stores save at once and report the experiment's user property; loading reports nothing.
#include <array>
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
  static constexpr const char* userABTestKey = "USER_ABTEST_KEY";

  void InitModel() override;

  const std::string& Value(ABExp e) const { return values_[Index(e)]; }
  // Stores the value (save, report; the four with a group number also take it from the first part).
  void SetValue(ABExp e, const std::string& value);
  // The group number of cosplay, condition, stage or local turntable; 0 for the others.
  int32_t Tag(ABExp e) const { return tags_[Index(e)]; }
  void SetTag(ABExp e, int32_t tag);
  // Sets the value in memory only (no save, no report): the debug console and tests forcing a group.
  void ForceValue(ABExp e, const std::string& value) { values_[Index(e)] = value; }

  // The early groups.
  std::optional<std::vector<std::optional<std::string>>> GetValueABTestByKey(const std::string& key) const;
  void SaveUserABTestByKey(const std::string& key, const std::vector<std::optional<std::string>>& value);
  void SaveUserABTestData();
  using EarlyRecord = std::vector<std::optional<std::string>>;
  // Test name → record, in stored order; absent until InitModel.
  std::optional<engine::OrderedDict<std::string, EarlyRecord>> userABTestSubConfig;

 private:
  static size_t Index(ABExp e) { return static_cast<size_t>(e); }
  std::array<std::string, kABExpCount> values_{};
  std::array<int32_t, kABExpCount> tags_{};
};
