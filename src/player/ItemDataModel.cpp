#include "player/ItemDataModel.h"

#include "core/CallTrace.h"

void ItemDataModel::InitModel() { Orv::CallTrace::Record("ItemDataModel.InitModel"); }
