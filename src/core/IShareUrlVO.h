#pragma once
// A row of the share-link table, which no asset fills. For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IShareUrlVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(IShareUrlVO, id)
};
