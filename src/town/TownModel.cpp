#include "town/TownModel.h"

#include "core/CallTrace.h"

void TownModel::InitModel() { Orv::CallTrace::Record("TownModel.InitModel"); }
