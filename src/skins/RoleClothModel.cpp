#include "skins/RoleClothModel.h"

#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/StaticDataManager.h"

void RoleClothModel::InitModel() { Orv::CallTrace::Record("RoleClothModel.InitModel"); }

void RoleClothModel::UnlockRothCloth(int32_t characterId, int32_t clothId) {
  m_UnlockedCloth.insert({characterId, clothId});
  Orv::CallTrace::Record("RoleClothModel.UnlockRothCloth(" + std::to_string(characterId) + "," + std::to_string(clothId) +
                         ")");
}

void RoleClothModel::ChangeClothGuide() { Orv::CallTrace::Record("RoleClothModel.ChangeClothGuide"); }

std::string RoleClothModel::PassLevelUnlockCloth(bool isSuccessView) {
  Orv::CallTrace::Record(std::string("RoleClothModel.PassLevelUnlockCloth(") + (isSuccessView ? "True" : "False") + ")");
  return {};
}

bool RoleClothModel::CharacterCanChangeCloth(const ICharacterItem* row) { return row && !row->clothData.empty(); }

std::map<EClothType, int32_t> RoleClothModel::GetRoleClothData(int32_t characterID) {
  auto it = m_CurrentRoleClothDic.find(characterID);
  return it == m_CurrentRoleClothDic.end() ? std::map<EClothType, int32_t>{} : it->second;
}

std::string RoleClothModel::ChaID_ClothID_Key(int32_t chaID, int32_t clothID) {
  return std::to_string(chaID) + "_" + std::to_string(clothID);
}

void RoleClothModel::UpdateAllCloth() {
  m_allClothDic.clear();
  for (const ClothConfigVO& row : StaticDataManager::Instance().ClothConfigMap.list)
    m_allClothDic.emplace(ChaID_ClothID_Key(row.characterID, row.id), row);
  clothIndexed_ = true;
}

const ClothConfigVO* RoleClothModel::GetClothBy_ChaID_ClothID(int32_t chaID, int32_t clothID) {
  if (!clothIndexed_) UpdateAllCloth();
  auto it = m_allClothDic.find(ChaID_ClothID_Key(chaID, clothID));
  return it == m_allClothDic.end() ? nullptr : &it->second;
}
