#pragma once
// A reward entry that may be more than an item count: a building skin (`id` the slot, `itemValue` the
// skin), ad-free days (`itemValue` days, -1 for ever), the marker of the exchange event's bought offer
// or of the pizza event's bought double rewards (a perk the reward screen names, with no count). Kind
// None is a plain item.
#include <cstdint>

#include "player/ItemVO.h"

class AMoreRewardData;

enum class ItemRewardType : int { None = 0, Cosplay = 1, Ads = 2, ExchangeDouble = 3, TakeawayDouble = 4 };

class ItemRewardVO : public ItemVO {
 public:
  ItemRewardType itemType = ItemRewardType::None;
  int32_t itemValue = 0;

  ItemRewardVO() = default;
  ItemRewardVO(int32_t itemId, int32_t count) : ItemVO(itemId, count) {}
  ItemRewardVO(int32_t itemId, int32_t count, ItemRewardType kind, int32_t value)
      : ItemVO(itemId, count), itemType(kind), itemValue(value) {}

  // Fills this entry from a more-reward row: an item sets id and count, a skin id and skin (the count
  // stays), ad-free days id, count and days; other rows change nothing.
  void MoreRewardDataChangeItemVO(const AMoreRewardData& moreRewardData);

  YELVO_FIELDS(ItemRewardVO, ItemVO, itemType, itemValue)
};
