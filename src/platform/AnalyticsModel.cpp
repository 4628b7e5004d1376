#include "platform/AnalyticsModel.h"

#include "core/CallTrace.h"

void AnalyticsModel::InitModel() { Orv::CallTrace::Record("AnalyticsModel.InitModel"); }
