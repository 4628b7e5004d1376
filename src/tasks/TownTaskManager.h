#pragma once
// The town task line's manager. For now only the list of finished tasks exists: until the task line
// comes there are no areas, so it answers the task model's completed ids in ascending order (each once).
#include <vector>

class TownTaskManager {
 public:
  static std::vector<int> GetAllCompleteTaskIdList();
};
