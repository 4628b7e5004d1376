#include "skins/CosplayDataModel.h"

#include "core/CallTrace.h"

void CosplayDataModel::InitModel() { Orv::CallTrace::Record("CosplayDataModel.InitModel"); }
