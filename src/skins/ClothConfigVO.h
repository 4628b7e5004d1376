#pragma once
// A row of the clothes table "ClothConfig". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class ClothConfigVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(ClothConfigVO, id)
};
