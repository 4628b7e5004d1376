#include "seasonevents/ExchangeModel.h"

#include "core/CallTrace.h"

void ExchangeModel::InitModel() { Orv::CallTrace::Record("ExchangeModel.InitModel"); }
