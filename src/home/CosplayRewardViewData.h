#pragma once
#include <vector>

#include "engine/scene/MathTypes.h"
#include "player/ItemVO.h"
#include "ui/ViewData.h"

// The open data of the shared reward preview: the items, where it stands, whether a click closes it.
class CosplayRewardViewData : public Orv::ViewData {
 public:
  CosplayRewardViewData() = default;
  CosplayRewardViewData(std::vector<ItemVO> rewards, engine::Vector3 pos, bool clickClose)
      : rewardList(std::move(rewards)), position(pos), isClickClose(clickClose) {}
  std::vector<ItemVO> rewardList;
  engine::Vector3 position;
  bool isClickClose = true;
};
