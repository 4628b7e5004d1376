#include "skins/ChangeClothViewLogic.h"

#include "core/StaticDataManager.h"

bool ChangeClothViewLogic::HaveHotClothRes(int32_t chaId) {
  return chaId == 89 || StaticDataManager::Instance().IsLoadFinish(false);
}
