#pragma once
// A row of the item table "Item": one row per item id of EItemID.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IItemVO {
 public:
  int32_t id = 0;
  std::string name;
  std::string icon;
  int32_t type = 0;
  int32_t lifetime = 0;
  int32_t relatedID = 0;
  int32_t price = 0;

  YELVO_RECORD(IItemVO, id, name, icon, type, lifetime, relatedID, price)
};
