#include "player/UserDataModel.h"

#include "core/CallTrace.h"

void UserDataModel::InitModel() { Orv::CallTrace::Record("UserDataModel.InitModel"); }
