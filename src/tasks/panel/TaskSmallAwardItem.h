#pragma once
// One reward icon of the task panel's gift bar: the item's icon ("+<count>" under it), a currency a
// little larger than other items.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TaskViewLogic;

struct TaskSmallAwardItemData {
  int32_t PropId = 2002;
  int32_t PropNum = 0;
};

class TaskSmallAwardItem : public engine::Component {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> num;
  engine::Handle<TaskViewLogic> parentLogic;
  TaskSmallAwardItemData Data;

  void InitView(const TaskSmallAwardItemData& data, TaskViewLogic* panel);
  YELVO_FIELDS(TaskSmallAwardItem, engine::Component, icon, num)
};
