#include "activities/FurnitureModel.h"

#include "core/CallTrace.h"

void FurnitureModel::InitModel() { Orv::CallTrace::Record("FurnitureModel.InitModel"); }
