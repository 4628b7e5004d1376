/*
 * Forwards the upload request to the task model and gives no data while there is no model.
 */
#include "tasks/taskline/TaskRespond.h"

#include "core/ObjectManager.h"
#include "tasks/taskline/TownTaskModel.h"

std::optional<std::string> TaskRespond::Toobtain() {
  TownTaskModel* model = ObjectManager::GetInstance().townTaskModel.get();
  return model ? model->GetTaskDataToServer() : std::nullopt;
}
