#include "home/MainPopModel.h"

#include "core/CallTrace.h"

void MainPopModel::InitModel() { Orv::CallTrace::Record("MainPopModel.InitModel"); }
