#pragma once
// One item and a count (rewards, prices, stacks, server data): the item id, the count and, for a
// time-limited stack, when it was gained (Unix seconds of the game clock; 0 otherwise). For now the
// record alone; the item-kind lookup and the count format come with the inventory.
#include <cstdint>

#include "core/BaseVO.h"

class ItemVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  int32_t num = 0;
  int64_t startTime = 0;

  ItemVO() = default;
  ItemVO(int32_t itemId, int32_t count) : id(itemId), num(count) {}

  YELVO_FIELDS(ItemVO, Orv::BaseVO, id, num, startTime)
};
