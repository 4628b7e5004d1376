#pragma once
// A row of the dining-car table "Icecream". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IIcecreamVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(IIcecreamVO, id)
};
