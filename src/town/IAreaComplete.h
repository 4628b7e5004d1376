#pragma once
// A row of the area completion table "AreaComplete", keyed by taskId. For now it holds the fields the
// core services read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IAreaComplete {
 public:
  int32_t taskId = 0;

  YELVO_RECORD(IAreaComplete, taskId)
};
