/*
 * Copies the completed ids from ObjectManager's task model into a new vector, which stays empty
 * without a model.
 */
#include "tasks/TownTaskManager.h"

#include "core/ObjectManager.h"
#include "tasks/TownTaskModel.h"

std::vector<int> TownTaskManager::GetAllCompleteTaskIdList() {
  std::vector<int> ids;
  if (TownTaskModel* model = ObjectManager::GetInstance().townTaskModel.get())
    ids.assign(model->completedTaskIds.begin(), model->completedTaskIds.end());
  return ids;
}
