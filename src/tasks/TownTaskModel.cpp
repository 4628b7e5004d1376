#include "tasks/TownTaskModel.h"

#include "core/CallTrace.h"

void TownTaskModel::InitModel() { Orv::CallTrace::Record("TownTaskModel.InitModel"); }
