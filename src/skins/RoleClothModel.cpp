#include "skins/RoleClothModel.h"

#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"

void RoleClothModel::InitModel() { Orv::CallTrace::Record("RoleClothModel.InitModel"); }

void RoleClothModel::ChangeClothGuide() { Orv::CallTrace::Record("RoleClothModel.ChangeClothGuide"); }

std::string RoleClothModel::PassLevelUnlockCloth(bool isSuccessView) {
  Orv::CallTrace::Record(std::string("RoleClothModel.PassLevelUnlockCloth(") + (isSuccessView ? "True" : "False") + ")");
  return {};
}

bool RoleClothModel::CharacterCanChangeCloth(const ICharacterItem* row) { return row && !row->clothData.empty(); }
