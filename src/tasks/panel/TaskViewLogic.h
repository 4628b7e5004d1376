#pragma once
// The task panel. Least form until the panel comes: opening it is noted in Orv::CallTrace
// ("TaskViewLogic.Show").
#include <memory>

#include "ui/ViewData.h"

class TaskViewLogic {
 public:
  static void Show(std::shared_ptr<Orv::ViewData> data = nullptr);
};
