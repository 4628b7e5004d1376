#include "skins/MoneyForSkinModel.h"

#include "core/CallTrace.h"

void MoneyForSkinModel::InitModel() { Orv::CallTrace::Record("MoneyForSkinModel.InitModel"); }

void MoneyForSkinModel::CheckMoneyForSkinGuide() { Orv::CallTrace::Record("MoneyForSkinModel.CheckMoneyForSkinGuide"); }
