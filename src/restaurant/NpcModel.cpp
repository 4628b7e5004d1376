#include "restaurant/NpcModel.h"

#include "core/CallTrace.h"

void NpcModel::InitModel() { Orv::CallTrace::Record("NpcModel.InitModel"); }
