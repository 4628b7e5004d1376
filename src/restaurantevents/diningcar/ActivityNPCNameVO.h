#pragma once
// A row of the dining-car customer table "ActivityNPCName": `id` is the customer drawn for a seat,
// `name` the image of that customer's picture on the dining-car screen.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class ActivityNPCNameVO {
 public:
  int32_t id = 0;
  std::string name;

  YELVO_RECORD(ActivityNPCNameVO, id, name)
};
