#pragma once
#include <memory>
#include <vector>

#include "engine/scene/MathTypes.h"
#include "player/ItemVO.h"
#include "ui/ViewData.h"

// The open data of the reward preview bubble: the rewards (an entry may be an ItemRewardVO skin),
// where it goes (a world position, or the bubble node's local position with isSetRelativePos),
// whether the next release of the pointer closes it and after how many seconds it closes by itself.
class CosplayRewardViewData : public Orv::ViewData {
 public:
  CosplayRewardViewData() = default;
  CosplayRewardViewData(const std::vector<ItemVO>& rewards, engine::Vector3 at, bool clickClose)
      : pos(at), isClickClose(clickClose) {
    for (const ItemVO& r : rewards) rewardList.push_back(std::make_shared<ItemVO>(r));
  }
  std::vector<std::shared_ptr<ItemVO>> rewardList;
  engine::Vector3 pos;
  bool isClickClose = true;
  float autoClose = -1;
  bool isSetRelativePos = false;
};
