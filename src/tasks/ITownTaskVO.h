#pragma once
// A row of the task table "Task", keyed by TaskID. For now it holds the fields the core services read;
// its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class ITownTaskVO {
 public:
  int32_t TaskID = 0;
  int32_t Area = 0;
  int32_t Version = 0;  // the table's version (read from its first row)

  YELVO_RECORD(ITownTaskVO, TaskID, Area, Version)
};
