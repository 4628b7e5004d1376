#pragma once
// The unlock conditions: numbered lists of clauses, each comparing one measure of the player's progress
// (main-line stage, a completed town task, levels passed today) with a number, folded with Or or And.
// The same asset lists the levels after which the results screen hides its next-level choice.
//
// Measures: Level is the main line's stage (-200 while below 1), TaskComplete its Param when that task
// is complete (else 0), TodayPassStage the levels passed today; every other measure is -200. A measure
// of -200 ends the question with false and one of -100 with true, whatever came before; otherwise every
// clause is compared and folded, even once the result is settled.
//
// Empty before Init: every condition is false, every parameter -100, nothing is hidden. Static; main
// thread only; the engine reset empties it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ConditionItem.h"
#include "engine/text/OrderedDict.h"

class ConditionCtrl {
 public:
  static constexpr int32_t kMissing = -100;   // no such condition or clause
  static constexpr int32_t kNotMeasured = -200;

  // Loads "Condition"; a missing asset leaves the set empty (no error).
  static void Init();
  // Replaces the set with another asset's; a missing asset or one without a list changes nothing.
  static void ReloadDataForABTest(const std::string& assetName);
  static bool GetConditionById(int id);
  static int32_t GetConditionParmByIndex(int id, int index);
  static const std::vector<ConditionContent>* GetConditionConentListById(int id);
  static bool IsHideNext(int levelId);
  static const std::vector<int32_t>& hideNextList();
  static bool IsLoaded();

 private:
  static int32_t Measure(const ConditionContent& clause);
  static void AddHideNext(const ConditionItem& item);
};
