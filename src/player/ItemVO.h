#pragma once
// One item and a count (rewards, prices, stacks, server data): the item id, the count and, for a
// time-limited stack, when it was gained (Unix seconds of the game clock; 0 otherwise). Also the
// item-kind lookup in the item table and the count text of counters.
#include <cstdint>
#include <string>

#include "core/BaseVO.h"
#include "player/EItemType.h"

class ItemRewardVO;

class ItemVO : public Orv::BaseVO {
 public:
  int32_t id = 0;
  int32_t num = 0;
  int64_t startTime = 0;

  ItemVO() = default;
  ItemVO(int32_t itemId, int32_t count) : id(itemId), num(count) {}
  ItemVO(int32_t itemId, int32_t count, int64_t start) : id(itemId), num(count), startTime(start) {}

  // The item table's `type` of the item; None when the table has no row.
  static EItemType GetItemType(int itemId);
  // CosPlay for a skin reward, else the kind of its id.
  static EItemType GetItemType(const ItemRewardVO& reward);
  // Below 100000 the number; from 100000 on the thousands followed by "K" (123456 -> "123K").
  static std::string GetItemFormat(int count);

  YELVO_FIELDS(ItemVO, Orv::BaseVO, id, num, startTime)
};
