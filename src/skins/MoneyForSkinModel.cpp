#include "skins/MoneyForSkinModel.h"

#include "core/CallTrace.h"

void MoneyForSkinModel::InitModel() { Orv::CallTrace::Record("MoneyForSkinModel.InitModel"); }
