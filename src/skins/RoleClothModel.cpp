#include "skins/RoleClothModel.h"

#include "core/CallTrace.h"

void RoleClothModel::InitModel() { Orv::CallTrace::Record("RoleClothModel.InitModel"); }
