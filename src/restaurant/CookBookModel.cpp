#include "restaurant/CookBookModel.h"

#include "core/CallTrace.h"

void CookBookModel::InitModel() { Orv::CallTrace::Record("CookBookModel.InitModel"); }
