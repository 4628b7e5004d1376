#include "town/TownModel.h"

#include "core/CallTrace.h"

void TownModel::InitModel() { Orv::CallTrace::Record("TownModel.InitModel"); }

void TownModel::CheckMapGuide() { Orv::CallTrace::Record("TownModel.CheckMapGuide"); }
