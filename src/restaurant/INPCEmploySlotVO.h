#pragma once
// A row of the staff slot table "NpcSlot", keyed by Id. For now it holds the fields the core services
// read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class INPCEmploySlotVO {
 public:
  int32_t Id = 0;
  int32_t DefaultNpcId = 0;
  int32_t RangeID = 0;  // the restaurant area the slot's staff works in

  YELVO_RECORD(INPCEmploySlotVO, Id, DefaultNpcId, RangeID)
};
