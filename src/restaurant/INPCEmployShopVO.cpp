/*
 * Answers, from the staff and NPC models, whether an offer may be listed and whether its NPC is
 * already owned.
 */
#include "restaurant/INPCEmployShopVO.h"

#include <algorithm>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcModel.h"

bool INPCEmployShopVO::isTaskUnlock() const {
  const NPCEmployModel* employ = ObjectManager::GetInstance().npcEmployModel.get();
  if (employ && std::find(employ->ShopNpcIDList.begin(), employ->ShopNpcIDList.end(), NpcID) != employ->ShopNpcIDList.end())
    return true;
  // Also reached when the staff model does not exist, so the load state alone decides then.
  return StaticDataManager::GetInstance().IsLoadFinish();
}

bool INPCEmployShopVO::isNpcUnlock() const {
  NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
  return npcs && npcs->IsUnlock(NpcID);
}
