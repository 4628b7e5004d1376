#pragma once
// A row of the food action table "FoodActionList" (it has no id field, so it is only scanned). For now
// it holds the fields the core services read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IFoodActionItem {
 public:
  int32_t FoodID = 0;
  int32_t NpcID = 0;
  int32_t ActionID = 0;

  YELVO_RECORD(IFoodActionItem, FoodID, NpcID, ActionID)
};
