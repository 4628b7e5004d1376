#include "challenge/ChallengeLevelModel.h"

#include "core/CallTrace.h"

void ChallengeLevelModel::InitModel() { Orv::CallTrace::Record("ChallengeLevelModel.InitModel"); }
