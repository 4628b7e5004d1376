#pragma once
// One row object of the task panel's list: it holds one sub-object per row kind (a task, a scene event,
// the asset-update, prosperity and all-done notices) and shows the one its record needs. Pooled: a row
// re-bound to another kind shows only that kind's sub-object.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/EventTaskVO.h"
#include "ui/IListItem.h"

class EventTaskItemLogic : public engine::Component,
                           public Orv::IListItem<EventTaskVO, engine::Handle<TaskViewLogic>> {
 public:
  EventTaskVO data;
  engine::Handle<TaskViewLogic> parentLogic;

  engine::Handle<engine::GameObject> taskItem, eventTaskItem, HotUpdateItem, BoomingLiveItem, AllTaskCompleteItem;
  engine::Handle<engine::Text> hotUpdate_dec, hotUpdate_BtnText, booming_dec, booming_BtnText, allTaskC_dec;
  engine::Handle<engine::GameObject> BoomingLvNode;
  std::vector<engine::Handle<engine::GameObject>> boomingLvArr;
  std::vector<std::string> boomingLvSprites;  // the sprite name each digit image shows

  void Init(const EventTaskVO& row, TaskViewLogic* parent);
  // The panel's list binding: the row and the panel handed by ListView::UpdateList.
  void Init() override;
  // The prosperity level's digits, left to right ("ui_num_booming_" + digit, loaded through the panel's
  // asset loader, at native size); a level below 1 is parameter 0 of unlock condition 17. Images beyond
  // the last digit keep what they showed.
  void _boomingLevel(int level);
  // The notices' buttons, handed to the panel (the all-done one with its own button).
  void OnConfirm();
  void onClickCompleteNothing();
  engine::Handle<engine::Button> completeBtn;

  YELVO_FIELDS(EventTaskItemLogic, engine::Component, taskItem, eventTaskItem, HotUpdateItem, BoomingLiveItem,
               AllTaskCompleteItem, hotUpdate_dec, hotUpdate_BtnText, booming_dec, booming_BtnText, allTaskC_dec,
               BoomingLvNode, completeBtn)
};
