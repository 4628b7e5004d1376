#include "platform/TestStoreBridge.h"

#include <filesystem>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/NumberFormat.h"
#include "platform/NativeBridge.h"
#include "server/TestStoreReceipt.h"

namespace {
using Orv::BridgeValue;
using Orv::NativeBridge;

struct TestStoreFile {
  int64_t counter = 0;
  engine::json::Value orders = engine::json::Value::array();
};

TestStoreFile TestStoreRead() {
  TestStoreFile f;
  std::string text;
  if (!engine::Files::ReadAllText(TestStoreBridge::FilePath(), text)) return f;
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object() || !v.contains("orders") || !v["orders"].is_array()) {
    engine::Debug::LogError("TestStoreBridge: the order file '" + TestStoreBridge::FilePath() +
                            "' is broken; the store starts without open orders");
    return f;
  }
  f.counter = engine::json::GetInt64(v, "counter", 0);
  f.orders = v["orders"];
  return f;
}

void TestStoreWrite(const TestStoreFile& f) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(TestStoreBridge::FilePath()).parent_path(), ec);
  engine::json::Value v = engine::json::Value::object();
  v["counter"] = f.counter;
  v["orders"] = f.orders;
  if (!engine::Files::WriteAllText(TestStoreBridge::FilePath(), engine::json::DumpPretty(v)))
    engine::Debug::LogWarning("TestStoreBridge: the order file could not be written");
}

// The catalogue of the last requestGoogleProducts.
engine::json::Value& TestStoreCatalogue() {
  static engine::json::Value list = engine::json::Value::array();
  return list;
}

std::string TestStorePriceText(const std::string& price) { return price.empty() ? "" : "$" + price; }
}  // namespace

std::string TestStoreBridge::FilePath() {
  return (std::filesystem::path(engine::Paths::PersistentDataPath()) / kFileName).string();
}

std::vector<std::string> TestStoreBridge::OpenOrders() {
  std::vector<std::string> out;
  for (const auto& o : TestStoreRead().orders) out.push_back(engine::json::Dump(o));
  return out;
}

void TestStoreBridge::Install(NativeBridge& bridge) {
  const std::string pay = NativeBridge::kGooglePayBridge;
  NativeBridge* b = &bridge;
  // Like the phone's billing client, the store reports the orders it still holds when it starts.
  bridge.Define(pay, "InitPay", [b](const NativeBridge::Args&) {
    const TestStoreFile file = TestStoreRead();
    if (!file.orders.empty()) b->PostMessage("SDKMessenger", "OnReplenishOrderLogic", engine::json::Dump(file.orders));
    return BridgeValue{};
  });
  bridge.Define(pay, "setPayLisenter", [](const NativeBridge::Args&) { return BridgeValue{}; });
  bridge.Define(pay, "requestServerData", [b](const NativeBridge::Args&) {
    if (!b->store.shopConfig.empty())
      b->PostMessage("SDKMessenger", b->store.shopConfigFound ? "OnPurchaseConfigDataSucess" : "OnPurchaseConfigDataFailed",
                     b->store.shopConfig);
    return BridgeValue{};
  });
  bridge.Define(pay, "getSeverShopConfig", [b](const NativeBridge::Args&) { return BridgeValue(b->store.storedShopConfig); });
  bridge.Define(pay, "requestGoogleProducts", [b](const NativeBridge::Args& a) {
    engine::json::Value list;
    if (!engine::json::TryParseQuiet(Orv::ArgText(a, 0), list) || !list.is_array()) {
      engine::Debug::LogError("TestStoreBridge: requestGoogleProducts without a product array");
      return BridgeValue{};
    }
    TestStoreCatalogue() = std::move(list);
    const engine::json::Value& catalogue = TestStoreCatalogue();
    if (b->store.localizedProducts != "[]") {
      b->PostMessage("SDKMessenger", "OnRequestProductsComplete", b->store.localizedProducts);
      return BridgeValue{};
    }
    engine::json::Value prices = engine::json::Value::array();
    for (const auto& p : catalogue) {
      if (!p.is_object()) continue;
      const std::string price = engine::json::GetString(p, "price");
      char* end = nullptr;
      const double amount = std::strtod(price.c_str(), &end);
      engine::json::Value e = engine::json::Value::object();
      e["productId"] = engine::json::GetString(p, "payId");
      e["price"] = TestStorePriceText(price);
      e["currencyCode"] = "USD";
      e["priceLocale"] = TestStorePriceText(price);
      e["price_currency_code"] = "USD";
      e["price_amount_micros"] = engine::NumberFormat::ToString(static_cast<int64_t>(end == price.c_str() ? 0 : amount * 1000000.0 + 0.5));
      prices.push_back(std::move(e));
    }
    b->PostMessage("SDKMessenger", "OnRequestProductsComplete", engine::json::Dump(prices));
    return BridgeValue{};
  });
  bridge.Define(pay, "purchaseProductWithIndentifier", [b](const NativeBridge::Args& a) {
    const std::string itemId = Orv::ArgText(a, 0);
    NativeBridge::StoreScript& store = b->store;
    if (store.purchaseAnswer.empty()) return BridgeValue{};
    if (store.purchaseAnswer != "OnPurchaseComplete") {
      b->PostMessage("SDKMessenger", store.purchaseAnswer, "", store.purchaseDelay);
      return BridgeValue{};
    }
    const engine::json::Value* product = nullptr;
    for (const auto& p : TestStoreCatalogue())
      if (p.is_object() && engine::json::GetString(p, "shopItemId") == itemId) {
        product = &p;
        break;
      }
    const std::string secret = engine::Settings::GetString("test_store_secret");
    if (!product || secret.empty()) {
      engine::Debug::LogError(product ? "TestStoreBridge: no \"test_store_secret\" setting; the store cannot sign orders"
                                      : "TestStoreBridge: no product of the store item '" + itemId + "'");
      b->PostMessage("SDKMessenger", "OnPurchaseFail", "", store.purchaseDelay);
      return BridgeValue{};
    }
    TestStoreFile file = TestStoreRead();
    const int64_t n = ++file.counter;
    const std::string productId = engine::json::GetString(*product, "payId");
    engine::json::Value payload = engine::json::Value::object();
    payload["name"] = engine::json::GetString(*product, "name");
    payload["productId"] = productId;
    payload["time"] = engine::Clock::UnixSeconds();
    payload["group"] = "";
    payload["shopItemId"] = itemId;
    payload["consumable"] = std::to_string(engine::json::GetInt(*product, "consumable"));
    payload["id"] = engine::json::GetInt(*product, "id");
    engine::json::Value order = engine::json::Value::object();
    order["orderId"] = "TEST." + std::to_string(n);
    order["productId"] = productId;
    order["purchaseToken"] = TestStoreReceipt::Token(secret, "TEST." + std::to_string(n), productId);
    order["packageName"] = engine::Settings::GetString("package_name", "com.tessel.yelvo");
    order["purchaseTime"] = engine::Clock::UnixMillis();
    order["purchaseState"] = 0;
    order["developerPayload"] = engine::json::Dump(payload);
    file.orders.push_back(order);
    TestStoreWrite(file);
    b->PostMessage("SDKMessenger", "OnPurchaseComplete", engine::json::Dump(order), store.purchaseDelay);
    return BridgeValue{};
  });
  bridge.Define(pay, "setPayProcessComplete", [](const NativeBridge::Args& a) {
    engine::json::Value done;
    if (!engine::json::TryParseQuiet(Orv::ArgText(a, 0), done) || !done.is_object()) {
      engine::Debug::LogError("TestStoreBridge: setPayProcessComplete without a purchase record; nothing consumed");
      return BridgeValue{};
    }
    TestStoreFile file = TestStoreRead();
    const std::string orderId = engine::json::GetString(done, "orderId");
    engine::json::Value kept = engine::json::Value::array();
    for (const auto& o : file.orders)
      if (engine::json::GetString(o, "orderId") != orderId) kept.push_back(o);
    if (kept.size() != file.orders.size()) {
      file.orders = std::move(kept);
      TestStoreWrite(file);
    }
    return BridgeValue{};
  });
  bridge.Define(pay, "replenishOrderLogic", [b](const NativeBridge::Args&) {
    b->PostMessage("SDKMessenger", "OnReplenishOrderLogic", engine::json::Dump(TestStoreRead().orders));
    return BridgeValue{};
  });
}
