#include "server/FacebookModel.h"

#include "core/CallTrace.h"

void FacebookModel::InitModel() { Orv::CallTrace::Record("FacebookModel.InitModel"); }
