#pragma once
// A row of most town and story tables: the row id.
#include <cstdint>

#include "engine/scene/Fields.h"

class IStoryBaseData {
 public:
  int32_t id = 0;

  YELVO_RECORD(IStoryBaseData, id)
};
