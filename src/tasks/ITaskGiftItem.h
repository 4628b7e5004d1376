#pragma once
// A row of the area gift table "TaskGiftList", keyed by RewardId. For now it holds the fields the core
// services read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class ITaskGiftItem {
 public:
  int32_t RewardId = 0;

  YELVO_RECORD(ITaskGiftItem, RewardId)
};
