#pragma once
// Opening data of the results screen after a won level: the rewards to show, in display order.
#include <vector>

#include "player/ItemVO.h"
#include "ui/ViewData.h"

class SuccessViewData : public Orv::ViewData {
 public:
  std::vector<ItemVO> rewardList;
};
