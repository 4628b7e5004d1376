#include "shop/ShopDataMode.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "shop/ProductModel.h"

void ShopDataMode::InitModel() { Orv::CallTrace::Record("ShopDataMode.InitModel"); }

void ShopDataMode::ReloadCheckShopList() {
  Orv::CallTrace::Record("ShopDataMode.ReloadCheckShopList");
  useCheckShop = true;
  useServerShop = false;
}

void ShopDataMode::dealNoConsumeOrder() {
  for (PayCallbackData& order : ProductModel::Instance().noConsumeCacheData) {
    if (!replayedOrders.insert(order.orderId + "|" + order.purchaseToken).second) continue;
    order.consumeCache = true;
    Orv::CallTrace::Record("ShopDataMode.dealNoConsumeOrder(" + order.orderId + ")");
    Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE, order.ToJson());
  }
}
