#include "tasks/panel/TaskViewLogic.h"

#include "core/CallTrace.h"
#include "ui/ViewManager.h"

void TaskViewLogic::Show(std::shared_ptr<Orv::ViewData>) { Orv::CallTrace::Record("TaskViewLogic.Show"); }

void TaskViewLogic::StartStoryEvent() {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  Orv::CallTrace::Record("TaskViewLogic.StartStoryEvent");
}
