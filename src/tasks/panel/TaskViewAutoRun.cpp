// The task panel's part in the debug play-through: the driver presses the first task's star start.
#include "engine/base/Log.h"
#include "story/VxStoryAutoRun.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/ListView.h"

// The state is checked twice: here before the command is handed over, and again inside the
// command, because the list may have been rebuilt or the panel destroyed by the time it runs.
void TaskViewLogic::AutoRunTask() {
  if (!VxStoryAutoRun::Exists() || !VxStoryAutoRun::Instance().GetIsRun()) return;
  if (rows.empty() || rows.front().type != EventTaskType::TASK || !rows.front().TaskVo) return;
  if (rows.front().TaskVo->TaskStatus != TownTaskState::STOP) return;
  const int32_t taskId = rows.front().TaskVo->TaskID;
  // Captured as a handle so that a destroyed panel reads as null instead of a dangling this.
  const engine::Handle<TaskViewLogic> self(this);
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::RUN_TASK, [self, taskId] {
    TaskViewLogic* panel = self.Get();
    Orv::ListView* list = panel ? panel->scrollView.Get() : nullptr;
    engine::GameObject* first = list ? list->GetItem(0) : nullptr;
    TaskItemLogic* row = first ? first->GetComponentInChildren<TaskItemLogic>(true) : nullptr;
    engine::Debug::Log("VxStoryAutoRun: task " + std::to_string(taskId) + " " +
                       (row ? "starts" : "has no row to press any more"));
    // The id must still match: a rebuilt list can hold another task at index 0.
    if (row && row->taskId == taskId) row->OnStartTaskClick_Star();
  });
}
