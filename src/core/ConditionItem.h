#pragma once
// One unlock condition: its id, whether its first clause names a level after which the results screen
// hides the next-level choice (DisappearNext 1), how its clauses fold (Or 0, And 1) and the clauses.
#include <cstdint>
#include <vector>

#include "core/ConditionContent.h"
#include "engine/scene/Fields.h"

enum class LogicType : int { Or = 0, And = 1 };

class ConditionItem {
 public:
  int32_t Id = 0;
  int32_t DisappearNext = 0;
  int32_t LogicType = 0;
  std::vector<ConditionContent> contentList;
  bool hasContentList = false;  // false: the asset gave the condition no clause list

  YELVO_RECORD(ConditionItem, Id, DisappearNext, LogicType, contentList)
};
