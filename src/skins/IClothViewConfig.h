#pragma once
// A row of the dress-up view table "ClothViewConfig", keyed by characterID. For now it holds the
// fields the core services read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IClothViewConfig {
 public:
  int32_t characterID = 0;

  YELVO_RECORD(IClothViewConfig, characterID)
};
