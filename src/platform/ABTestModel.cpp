#include "platform/ABTestModel.h"

#include "core/CallTrace.h"

void ABTestModel::InitModel() { Orv::CallTrace::Record("ABTestModel.InitModel"); }
