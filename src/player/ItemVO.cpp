/*
 * Looks up an item's kind and shortens counts for counters; an id without a table row gives None.
 */
#include "player/ItemVO.h"

#include "core/StaticDataManager.h"
#include "engine/text/NumberFormat.h"
#include "home/ItemRewardVO.h"
#include "core/IItemVO.h"

EItemType ItemVO::GetItemType(int itemId) {
  const IItemVO* row = StaticDataManager::GetInstance().ItemMap.GetItem(itemId);
  return row ? static_cast<EItemType>(row->type) : EItemType::None;
}

EItemType ItemVO::GetItemType(const ItemRewardVO& reward) {
  if (reward.itemType == ItemRewardType::Cosplay) return EItemType::CosPlay;
  return GetItemType(reward.id);
}

std::string ItemVO::GetItemFormat(int count) {
  if (count < 100000) return engine::NumberFormat::ToString(count);
  // Integer division cuts instead of rounding: 199999 / 1000 is 199, so the text is "199K".
  return engine::NumberFormat::ToString(count / 1000) + "K";
}
