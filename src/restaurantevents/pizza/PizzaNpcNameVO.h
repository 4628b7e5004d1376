#pragma once
// A row of the pizza customer table "PizzaNpcName": `id` is a spot counted from 1, `name` the image of
// the customer's head shown at that spot.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class PizzaNpcNameVO {
 public:
  int32_t id = 0;
  std::string name;

  YELVO_RECORD(PizzaNpcNameVO, id, name)
};
