#include "restaurant/NPCEmployModel.h"

#include "core/CallTrace.h"

void NPCEmployModel::InitModel() { Orv::CallTrace::Record("NPCEmployModel.InitModel"); }
