#pragma once
// Data of the extra-word reward pop-up: the reward of the current tier.
#include <vector>

#include "player/ItemVO.h"
#include "ui/ViewData.h"

class ExtraWordAwardViewData : public Orv::ViewData {
 public:
  std::vector<ItemVO> rewardList;
};
