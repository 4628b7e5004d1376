#pragma once
// The task panel. Least form until the panel's layout comes: opening it is noted in Orv::CallTrace
// ("TaskViewLogic.Show"); a panel object carries the start guard its task rows share and the close that a
// starting story (or a task without story) asks for ("TaskViewLogic.StartStoryEvent").
#include <memory>

#include "engine/scene/Component.h"
#include "ui/ViewData.h"

class TaskViewLogic : public engine::Component {
 public:
  static void Show(std::shared_ptr<Orv::ViewData> data = nullptr);

  // One start at a time for the whole panel: set by a start tap, released by a failed payment, by the
  // row's timer after the task completed, and by every list refresh.
  bool isTouchBtn = false;
  // Shows the touch blocker and closes the panel without animation.
  void StartStoryEvent();

  YELVO_FIELDS(TaskViewLogic, engine::Component, isTouchBtn)
};
