#include "shop/UserADDataModel.h"

#include "core/CallTrace.h"

void UserADDataModel::InitModel() { Orv::CallTrace::Record("UserADDataModel.InitModel"); }
