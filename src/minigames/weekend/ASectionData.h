#pragma once
// One level goal of a weekend section: the levels it needs within its section and what it pays.
#include <cstdint>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "player/ItemVO.h"

class ASectionData : public Orv::BaseVO {
 public:
  int32_t stage = 1;
  std::vector<ItemVO> rewardList;

  YELVO_FIELDS(ASectionData, Orv::BaseVO, stage, rewardList)
};
