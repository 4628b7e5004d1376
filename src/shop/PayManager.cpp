#include "shop/PayManager.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "platform/NativeBridge.h"
#include "shop/PayCallbackData.h"
#include "shop/ProductModel.h"

void PayManager::SetPayListener() {
  listening = true;
  Orv::CallTrace::Record("PayManager.SetPayListener");
}

void PayManager::ApplyShopConfig(const std::string& json, bool success) {
  if (json.empty()) return;
  ProductModel::Instance().ParseDataFromServer(json, success);
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST, {});
}

void PayManager::OnSeverShopConfigCallback(const std::string& json, bool success) {
  (void)success;
  ApplyShopConfig(json, true);
}

void PayManager_Android::InitPay(const std::string& debug) {
  Orv::NativeBridge::Call0(Orv::NativeBridge::kGooglePayBridge, "InitPay", {debug});
}

void PayManager_Android::OnSeverShopConfigCallback(const std::string& json, bool success) {
  ApplyShopConfig(json, success);
}

void PayManager_Android::PurchaseCallback(const std::optional<std::string>& json) {
  PayCallbackData record;
  if (!json) {
    record.failed = true;
  } else {
    record.FromJsonOverwrite(*json);
    record.failed = false;
    record.paySuccessReturnData = *json;
  }
  Orv::CallTrace::Record(std::string("PayManager.PurchaseCallback(") + (record.failed ? "failed" : record.orderId) + ")");
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE, record.ToJson());
}
