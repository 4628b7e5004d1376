#pragma once
// A row of the food action table "FoodActionList" (no id field; scanned): the clip of a dish or plate
// prop for a food, the character carrying it and an action type (51 take, 52 put, 53 walk).
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IFoodActionItem {
 public:
  int32_t ID = 0;
  int32_t FoodID = 0;
  int32_t NpcID = 0;
  int32_t ActionID = 0;
  std::string ActionRes;

  YELVO_RECORD(IFoodActionItem, ID, FoodID, NpcID, ActionID, ActionRes)
};
