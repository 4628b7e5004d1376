#pragma once
// A row of the order dialogue table "OrderDialog". For now it holds the fields the core services read;
// its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IOrderDialog {
 public:
  int32_t id = 0;

  YELVO_RECORD(IOrderDialog, id)
};
