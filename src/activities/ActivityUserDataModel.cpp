#include "activities/ActivityUserDataModel.h"

#include "core/CallTrace.h"

void ActivityUserDataModel::InitModel() { Orv::CallTrace::Record("ActivityUserDataModel.InitModel"); }
