#include "shop/ProductModel.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

ProductModel& ProductModel::Instance() { return engine::Singleton<ProductModel>::Instance(); }

void ProductModel::InitModel() {
  initialized = true;
  Orv::CallTrace::Record("ProductModel.InitModel");
}
