#pragma once
// One clause of an unlock condition: a measure of the player's progress, a comparison and a number.
#include <cstdint>

#include "engine/scene/Fields.h"

enum class ConditionType : int { Level = 1, Task = 2, TaskComplete = 3, TodayPassStage = 4, ProsperityLevel = 5 };
enum class ConditionOperation : int {
  LessThan = 1,
  GreaterThan = 2,
  LessThan_or_EqualTo = 3,
  GreaterThan_or_EqualTo = 4,
};

class ConditionContent {
 public:
  int32_t ConditionType = 0;
  int32_t Operation = 0;
  int32_t Param = 0;  // the number compared with; for TaskComplete also the task id

  YELVO_RECORD(ConditionContent, ConditionType, Operation, Param)
};
