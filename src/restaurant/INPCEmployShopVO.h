#pragma once
// A row of the staff shop table "NpcShop". For now it holds the fields the core services read; its
// feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class INPCEmployShopVO {
 public:
  int32_t id = 0;

  YELVO_RECORD(INPCEmployShopVO, id)
};
