#pragma once
// A row of the decoration reward table "CosplayReward". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class CosplayRewardVO {
 public:
  int32_t id = 0;
  int32_t areaID = 0;  // the area whose decoration the row rewards

  YELVO_RECORD(CosplayRewardVO, id, areaID)
};
