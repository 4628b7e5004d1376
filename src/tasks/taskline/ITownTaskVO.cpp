/*
 * Reads a task row's list columns: one random story id, or the food rewards without gaps.
 */
#include "tasks/taskline/ITownTaskVO.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

int32_t ITownTaskVO::GetRandomStoryID() const {
  if (RandomStory.empty()) {
    engine::Debug::LogWarning("Task " + std::to_string(TaskID) + " has no random story to choose from");
    return 0;
  }
  // The range must exclude its upper end, since the list's size is not a valid index.
  return RandomStory[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(RandomStory.size())))];
}

std::vector<std::vector<int32_t>> ITownTaskVO::GetFoodDataList() const {
  std::vector<std::vector<int32_t>> out;
  for (const auto* food : {&FoodData1, &FoodData2, &FoodData3})
    if (!food->empty()) out.push_back(*food);
  return out;
}
