#include "shop/ProductModel.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

ProductModel& ProductModel::Instance() { return engine::Singleton<ProductModel>::Instance(); }

void ProductModel::InitModel() {
  initialized = true;
  Orv::CallTrace::Record("ProductModel.InitModel");
}

void ProductModel::updateLocalPrice(const std::vector<ProductLocalization>& rows) {
  for (const ProductLocalization& row : rows)
    if (!localPrices.contains(row.productId))
      localPrices[row.productId] = {row.price, row.currencyCode.empty() ? row.price_currency_code : row.currencyCode,
                                    row.price_amount_micros};
  isLocalPriceSet = true;
}

void ProductModel::ParseDataFromServer(const std::string& json, bool success) {
  Orv::CallTrace::Record(std::string("ProductModel.ParseDataFromServer(") + (success ? "True" : "False") + ")");
  if (success) {
    if (isServerShopSet) return;
    serverShopConfig = json;
    isServerShopSet = true;
    isServerShopFailed = false;
    return;
  }
  if (!isServerShopFailed && !isServerShopSet) serverShopConfig = json;
  isServerShopFailed = true;
}
