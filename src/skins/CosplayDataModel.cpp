#include "skins/CosplayDataModel.h"

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"

void CosplayDataModel::InitModel() { Orv::CallTrace::Record("CosplayDataModel.InitModel"); }

const CosplayRewardVO* CosplayDataModel::GetCosplayRewardVOByAreaId(int areaId) const {
  for (const CosplayRewardVO& row : StaticDataManager::GetInstance().CosplayReward.list)
    if (row.areaID == areaId) return &row;
  return nullptr;
}

bool CosplayDataModel::CheckCosplayRewardComplete(int areaId, int boxIndex, const ItemVO*) const {
  return claimableBoxes.count({areaId, boxIndex}) != 0;
}
