/*
 * Looks up the icon and name of a board element in the item tables by its Type.
 */
#include "wordpuzzle/ElementInfoVo.h"

#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "player/EItemID.h"

std::string ElementInfoVo::getIconFile() const {
  auto& tables = StaticDataManager::GetInstance();
  const IItemVO* item = tables.GetIItemVOByItemId(Type);
  if (!item) return {};
  // For a dish, Count is an item id, not an amount. Without a row for that id, the general dish
  // icon is used.
  if (item->id == static_cast<int>(EItemID::ChallengeDishes))
    if (const IItemVO* dish = tables.GetIItemVOByItemId(Count)) return dish->icon;
  return item->icon;
}

std::string ElementInfoVo::GetItemName() const {
  const IItemVO* item = StaticDataManager::GetInstance().GetIItemVOByItemId(Type);
  return item ? item->name : std::string();
}
