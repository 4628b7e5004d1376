#include "tasks/taskline/ITownTaskVO.h"

#include <random>

#include "engine/base/Log.h"

int32_t ITownTaskVO::GetRandomStoryID() const {
  if (RandomStory.empty()) {
    engine::Debug::LogWarning("Task " + std::to_string(TaskID) + " has no random story to choose from");
    return 0;
  }
  std::random_device seed;
  std::mt19937 gen(seed());
  std::uniform_int_distribution<size_t> pick(0, RandomStory.size() - 1);
  return RandomStory[pick(gen)];
}

std::vector<std::vector<int32_t>> ITownTaskVO::GetFoodDataList() const {
  std::vector<std::vector<int32_t>> out;
  for (const auto* food : {&FoodData1, &FoodData2, &FoodData3})
    if (!food->empty()) out.push_back(*food);
  return out;
}
