#include "skins/CosplayChooseDiamondModel.h"

#include "core/CallTrace.h"

void CosplayChooseDiamondModel::InitModel() { Orv::CallTrace::Record("CosplayChooseDiamondModel.InitModel"); }
