#pragma once
// The reward box that grants a list of items and shows them flying to the counters. For now the least
// form: opening it grants every item at once (ItemDataModel.ChangeItemNum) and notes
// "TaskView_openbox_nodeLogic.OnEnter(<box>,<source>,<id>x<count>,…)" in Orv::CallTrace; closing it runs
// the end callback. The box motion and the flights come with the home screen.
#include <memory>

#include "home/TaskView_openbox_nodeData.h"
#include "ui/BaseViewLogic.h"

class TaskView_openbox_nodeLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Common/TaskView_openbox_node")

 public:
  std::shared_ptr<TaskView_openbox_nodeData> Data;

  void OnEnter() override;
  void OnExit() override;

  YELVO_NO_FIELDS(TaskView_openbox_nodeLogic, Orv::BaseViewLogic)
};
