#include "tasks/panel/TaskViewLogic.h"

#include "core/CallTrace.h"

void TaskViewLogic::Show(std::shared_ptr<Orv::ViewData>) { Orv::CallTrace::Record("TaskViewLogic.Show"); }
