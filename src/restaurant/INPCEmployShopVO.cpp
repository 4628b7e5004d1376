#include "restaurant/INPCEmployShopVO.h"

#include "core/ObjectManager.h"
#include "restaurant/NpcModel.h"

bool INPCEmployShopVO::isNpcUnlock() const {
  NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
  return npcs && npcs->IsUnlock(NpcID);
}
