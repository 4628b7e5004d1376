#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/ItemVO.h"
#include "ui/ViewData.h"

// The open data of the reward chest. The entries are shared with the chest's cells: a doubling
// changes the count of these very records. In extended mode every entry is an ItemRewardVO.
class TaskView_openbox_nodeData : public Orv::ViewData {
 public:
  using Rewards = std::vector<std::shared_ptr<ItemVO>>;
  // Plain item entries for a list of counts.
  static Rewards Plain(const std::vector<ItemVO>& items) {
    Rewards out;
    for (const ItemVO& i : items) out.push_back(std::make_shared<ItemVO>(i));
    return out;
  }

  Rewards RewardList;
  engine::Action EndCallback;
  bool isExtendReward = false;
  engine::Vector3 starItem;  // world position the box starts from (animType 0, boxType above 0)
  int textType = 0;
  int animType = 0;
  int boxType = 0;
  InfoReportSource reportTag = InfoReportSource::None;
  EItemChgReason reasonTag = EItemChgReason::None;
  bool JudgeCloseShowViewCount = true;
  float haveVideoDouble = 0;
  bool isUseOutData = false;
  bool isAddElement = true;
  // For a chest opened by TaskView_openbox_nodeLogic::OpenByItself: it pays once the player has seen it
  // come in (its first moment over), not as it opens; withdrawn before, it has paid nothing.
  bool payOnceSeen = false;
  // Runs once, as the chest pays (also when it adds nothing): the opener records its gift as handed out.
  engine::Action PaidCallback;
  // Runs when a `payOnceSeen` chest closes before it was seen (the game closed, the scene changed):
  // it has paid nothing, and the opener's gift is still to hand out (claimed at its next opening).
  engine::Action UnpaidCallback;
  bool checkVideoDouble = false;
  int videoScene = 0;
};
