#pragma once
// A row of the skin offer table "MoneyForSkin". For now it holds the fields the core services read;
// its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class MoneyForSkinVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(MoneyForSkinVO, id)
};
