#include "home/TaskView_openbox_nodeLogic.h"

#include <string>

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "player/ItemDataModel.h"

void TaskView_openbox_nodeLogic::OnEnter() {
  Data = GetViewData<TaskView_openbox_nodeData>();
  if (!Data) Data = std::make_shared<TaskView_openbox_nodeData>();
  std::string items;
  for (const ItemVO& item : Data->RewardList) {
    items += "," + std::to_string(item.id) + "x" + std::to_string(item.num);
    if (!Data->isAddElement) continue;
    if (ItemDataModel* inventory = ObjectManager::GetInstance().itemDataModel.get())
      inventory->ChangeItemNum(item.id, item.num);
  }
  Orv::CallTrace::Record("TaskView_openbox_nodeLogic.OnEnter(" + std::to_string(Data->boxType) + "," +
                         std::to_string(static_cast<int>(Data->reportTag)) + items + ")");
}

void TaskView_openbox_nodeLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  if (Data) {
    engine::Action done = Data->EndCallback;
    Data->EndCallback = {};
    done();
  }
}
