#include "shop/MonthCardModel.h"

#include "core/CallTrace.h"

void MonthCardModel::InitModel() { Orv::CallTrace::Record("MonthCardModel.InitModel"); }
