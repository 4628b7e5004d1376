#pragma once
// A row of the pizza customer name table "PizzaNpcName". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class PizzaNpcNameVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(PizzaNpcNameVO, id)
};
