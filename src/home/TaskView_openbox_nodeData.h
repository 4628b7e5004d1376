#pragma once
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"
#include "platform/InfoReportSource.h"
#include "player/ItemVO.h"
#include "ui/ViewData.h"

// The open data of the reward box: its kind, the items it grants, the report source, where the items
// fly from, and what runs when the box has ended.
class TaskView_openbox_nodeData : public Orv::ViewData {
 public:
  int boxType = 1;
  std::vector<ItemVO> RewardList;
  InfoReportSource reportTag = InfoReportSource::None;
  engine::Vector3 startPos;
  engine::Action EndCallback;
  // False when the items were already added (the area gift): the box only shows them.
  bool isAddElement = true;
};
