#include "platform/UserTagModel.h"

#include "core/CallTrace.h"

void UserTagModel::InitModel() { Orv::CallTrace::Record("UserTagModel.InitModel"); }
