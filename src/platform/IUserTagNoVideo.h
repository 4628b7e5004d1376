#pragma once
// A row of the no-advert tag table "UserTagNoVideo". For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IUserTagNoVideo {
 public:
  int32_t id = 0;

  YELVO_RECORD(IUserTagNoVideo, id)
};
