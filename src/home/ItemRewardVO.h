#pragma once
// A reward entry that may be more than an item count: a skin (the item id names it), ad-free days or
// a doubled exchange reward.
#include <cstdint>

#include "player/ItemVO.h"

enum class ItemRewardType : int { None = 0, Cosplay = 1, Ads = 2, ExchangeDouble = 3 };

class ItemRewardVO : public ItemVO {
 public:
  ItemRewardType itemType = ItemRewardType::None;
  int32_t itemValue = 0;

  ItemRewardVO() = default;
  ItemRewardVO(int32_t itemId, int32_t count) : ItemVO(itemId, count) {}

  YELVO_FIELDS(ItemRewardVO, ItemVO, itemType, itemValue)
};
