#pragma once
// One row of the task panel's list: a received task, a scene event, or a notice (asset update needed,
// prosperity level, every task done). Never stored.
#include <optional>

#include "core/BaseVO.h"
#include "sceneevents/ISceneEventVO.h"
#include "tasks/taskline/TownTaskVO.h"

enum class EventTaskType : int32_t { TASK = 0, EVENT = 1, HOT_UPDATE = 2, BOOM_LEVEL = 3, ALL_TASK_COMPLETE = 4 };

class EventTaskVO : public Orv::BaseVO {
 public:
  // The model's record of a TASK row (the model owns it; null for other kinds).
  TownTaskVO* TaskVo = nullptr;
  std::optional<ISceneEventVO> EventVo;
  EventTaskType type = EventTaskType::TASK;
  bool isFristEvent = false;

  void InitTaskVo(TownTaskVO* task, EventTaskType kind) {
    type = kind;
    TaskVo = task;
  }
  void InitEventTaskVO(const ISceneEventVO& eventRow, bool first, EventTaskType kind) {
    EventVo = eventRow;
    type = kind;
    isFristEvent = first;
  }
  void SetEventTaskType(EventTaskType kind) { type = kind; }
};
