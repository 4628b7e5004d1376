/*
 * Passes shop requests to the store and turns the store's answer into a single event. The Android
 * class forwards its requests to the Google Pay bridge by method name, and PurchaseCallback hands
 * the result to RaiseAnswer, which dispatches it as PayCallbackData JSON. The base Purchase raises
 * the same event without contacting a store, so listeners need only one path.
 */
#include "shop/PayManager.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "platform/ABTestManager.h"
#include "platform/NativeBridge.h"
#include "shop/PayCallbackData.h"
#include "shop/ProductModel.h"
#include "shop/PurchaseData.h"
#include "shop/ShopVO.h"

void PayManager::SetPayListener() {
  listening = true;
  Orv::CallTrace::Record("PayManager.SetPayListener");
}

void PayManager::OnSeverShopConfigCallback(const std::string& json, bool success) {
  // An empty text never reaches the parser, so it cannot disturb the products already loaded.
  if (json.empty()) return;
  ProductModel::Instance().ParseDataFromServer(json, success);
}

// Answers at once, during the call, with a failed record. The request travels along as JSON in
// developerPayload, so a listener can still tell which product was asked for.
void PayManager::Purchase(const ShopVO& product) {
  PurchaseData payload;
  payload.productId = product.payId;
  payload.name = product.name;
  payload.time = engine::Clock::UnixSeconds();
  payload.group = std::to_string(ABTestManager::GetCosplayABTestTag());
  payload.shopItemId = product.shopItemId;
  payload.consumable = std::to_string(product.consumable);
  payload.id = product.id;
  PayCallbackData answer;
  answer.failed = true;
  answer.productId = product.payId;
  answer.developerPayload = engine::json::ToJson(payload);
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE, answer.ToJson());
}

// No JSON at all means the purchase failed; with JSON, the raw text is kept in the record beside
// the parsed fields.
void PayManager::RaiseAnswer(const std::optional<std::string>& json) {
  PayCallbackData record;
  if (!json) {
    record.failed = true;
  } else {
    record.FromJsonOverwrite(*json);
    // Set after the parse, so a "failed" field inside the JSON cannot override it.
    record.failed = false;
    record.paySuccessReturnData = *json;
  }
  Orv::CallTrace::Record(std::string("PayManager.PurchaseCallback(") + (record.failed ? "failed" : record.orderId) + ")");
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE, record.ToJson());
}

namespace {
const std::string& PayManagerGooglePay() {
  static const std::string cls = Orv::NativeBridge::kGooglePayBridge;
  return cls;
}
}  // namespace

std::string PayManager_Android::GetSeverShopConfig() {
  const std::string text = Orv::NativeBridge::CallString(PayManagerGooglePay(), "getSeverShopConfig");
  // The text is parsed here and also returned, so the caller gets it even when it is empty and
  // parsing was skipped.
  OnSeverShopConfigCallback(text, false);
  return text;
}

void PayManager_Android::RequestServerData() { Orv::NativeBridge::Call0(PayManagerGooglePay(), "requestServerData"); }

void PayManager_Android::LoadProducts(const std::string& productListJson, const std::string&, const std::string& group) {
  Orv::NativeBridge::Call0(PayManagerGooglePay(), "requestGoogleProducts", {productListJson, group});
}

void PayManager_Android::Purchase(const ShopVO& product) {
  Orv::NativeBridge::Call0(PayManagerGooglePay(), "purchaseProductWithIndentifier", {product.shopItemId, std::string("unknown")});
}

void PayManager_Android::PurchaseCallback(const std::optional<std::string>& json) { RaiseAnswer(json); }

void PayManager_Android::SetPayProcessComplete(const std::string& purchaseJson, const std::string&) {
  Orv::NativeBridge::Call0(PayManagerGooglePay(), "setPayProcessComplete", {purchaseJson});
}

void PayManager_Android::SetPayListener() {
  // The base runs first, so listening is already true if the bridge answers during the next call.
  PayManager::SetPayListener();
  // Bridge methods are found by these strings, so their spelling must match the Java side letter
  // for letter.
  Orv::NativeBridge::Call0(PayManagerGooglePay(), "setPayLisenter");
}

void PayManager_Android::ReplenishOrderLogic() { Orv::NativeBridge::Call0(PayManagerGooglePay(), "replenishOrderLogic"); }

void PayManager_Android::InitPay(const std::string& debug) { Orv::NativeBridge::Call0(PayManagerGooglePay(), "InitPay", {debug}); }
