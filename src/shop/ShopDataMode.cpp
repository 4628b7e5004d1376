#include "shop/ShopDataMode.h"

#include "core/CallTrace.h"

void ShopDataMode::InitModel() { Orv::CallTrace::Record("ShopDataMode.InitModel"); }
