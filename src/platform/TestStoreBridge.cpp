/*
 * Answers the game's payment calls on the desktop by talking to a store over HTTP and posting the
 * results as messages to "SDKMessenger". The product request fills a catalogue that a purchase
 * later looks its item up in, so it has to come first. A bought order is kept in an order file
 * until the game reports it as processed; until then each report merges that file with the store's
 * own list. The handlers and the pending store calls hold a plain pointer to the bridge, which
 * must outlive them.
 */
#include "platform/TestStoreBridge.h"

#include <filesystem>
#include <functional>
#include <utility>
#include <nlohmann/json.hpp>
#include <set>

#include "core/ObjectManager.h"

#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/text/NumberFormat.h"
#include "platform/NativeBridge.h"
#include "player/UserDataModel.h"

namespace {
using Orv::BridgeValue;
using Orv::NativeBridge;

// The orders are an array from construction on and the reader accepts nothing else, so callers
// loop over them and append without testing the type.
struct TestStoreFile {
  std::string buyer;  // this install's buyer at the store
  engine::json::Value orders = engine::json::Value::array();
};

// A missing file quietly gives an empty record, while a broken one is logged. Nothing is cached:
// each change reads the file, alters the record and writes it back whole. A broken file also
// yields an empty buyer, so the next TestStoreBuyer call makes a new one and writes the file anew.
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
  f.buyer = engine::json::GetString(v, "buyer");
  f.orders = v["orders"];
  return f;
}

void TestStoreWrite(const TestStoreFile& f) {
  std::error_code ec;
  // The error code overload keeps a failure from throwing; a folder that could not be made then
  // shows up as the failed write below.
  std::filesystem::create_directories(std::filesystem::path(TestStoreBridge::FilePath()).parent_path(), ec);
  engine::json::Value v = engine::json::Value::object();
  v["buyer"] = f.buyer;
  v["orders"] = f.orders;
  if (!engine::Files::WriteAllText(TestStoreBridge::FilePath(), engine::json::DumpPretty(v)))
    engine::Debug::LogWarning("TestStoreBridge: the order file could not be written");
}

// The catalogue of the last requestGoogleProducts.
engine::json::Value& TestStoreCatalogue() {
  // Empty until the first product request of this run, and a purchase made before that finds no
  // product and is answered with OnPurchaseFail.
  static engine::json::Value list = engine::json::Value::array();
  return list;
}

// An empty price stays empty instead of turning into a bare "$"; "4.99" becomes "$4.99".
std::string TestStorePriceText(const std::string& price) { return price.empty() ? "" : "$" + price; }

// The store's address for one of its calls ("purchase", "orders", "consume").
std::string TestStoreUrl(const char* call) {
  std::string base = engine::Settings::GetString("store_url");
  // The setting may be given with or without its closing slash; an empty one leaves only the
  // call's name.
  if (!base.empty() && base.back() != '/') base += '/';
  return base + call;
}

// The install's buyer at the store: made once, kept in the order file (the phone's store account).
std::string TestStoreBuyer() {
  TestStoreFile file = TestStoreRead();
  if (file.buyer.empty()) {
    file.buyer = engine::SecureRandom::Hex(16);
    TestStoreWrite(file);
  }
  return file.buyer;
}

// The game-server account the player is logged in to; empty before the first login.
std::string TestStoreAccount() {
  if (!engine::Singleton<ObjectManager>::Exists()) return "";
  const auto& user = ObjectManager::GetInstance().userDataModel;
  return user ? user->UserId() : std::string();
}

// A plain JSON call to the store; `done` gets the answer's JSON, or null when the store did not answer
// with 200 and JSON.
void TestStoreCall(const char* call, const engine::json::Value& body,
                   std::function<void(const engine::json::Value&)> done) {
  auto request = engine::net::WebRequest::Post(TestStoreUrl(call), engine::json::Dump(body), "application/json");
  request->SetTimeout(30);
  // Copied into a string because the answer can come after this function has returned, when the
  // caller's pointer need no longer be valid.
  const std::string name = call;
  request->Send([name, done = std::move(done)](engine::net::WebRequest& r) {
    engine::json::Value answer;
    if (r.IsNetworkError() || r.IsHttpError() || !engine::json::TryParseQuiet(r.Text(), answer)) {
      engine::Debug::LogWarning("TestStoreBridge: the store's " + name + " failed: " +
                                (r.Error().empty() ? std::string("no JSON answer") : r.Error()));
      // A network error, an HTTP error and unreadable text all end as null, and `done` runs in
      // each case. Callers therefore test for the type they expect, since null is neither an array
      // nor an object.
      answer = engine::json::Value();
    }
    done(answer);
  });
}

// The open orders: the store's list (when it answered) with the orders only this install still holds
// after it; kept in the order file and then reported.
void TestStoreReport(NativeBridge* b, bool evenEmpty) {
  const std::string buyer = TestStoreBuyer();
  TestStoreCall("orders", engine::json::Value{{"buyer", buyer}}, [b, evenEmpty](const engine::json::Value& listed) {
    // Read only once the answer is here, because a purchase or a consumed order may have changed
    // the file while the call was under way.
    TestStoreFile file = TestStoreRead();
    if (listed.is_array()) {
      engine::json::Value merged = engine::json::Value::array();
      std::set<std::string> seen;
      // The store's list goes first, so its copy wins where both hold the same order id: a store
      // list of A, B and a file of B, C give A, B, C with the store's B. Entries that are not
      // objects are dropped.
      for (const auto& list : {listed, file.orders})
        for (const auto& o : list)
          if (o.is_object() && seen.insert(engine::json::GetString(o, "orderId")).second) merged.push_back(o);
      if (merged != file.orders) {
        file.orders = std::move(merged);
        TestStoreWrite(file);
      }
    }
    // A silent store still leads to a report, made from the file alone. With nothing open, the
    // start-up report stays quiet, whereas an explicit request gets "[]".
    if (evenEmpty || !file.orders.empty())
      b->PostMessage("SDKMessenger", "OnReplenishOrderLogic", engine::json::Dump(file.orders));
  });
}
}  // namespace

std::string TestStoreBridge::FilePath() {
  return (std::filesystem::path(engine::Paths::PersistentDataPath()) / kFileName).string();
}

std::vector<std::string> TestStoreBridge::OpenOrders() {
  std::vector<std::string> out;
  // The loop is bound to a member of the temporary record, which keeps that record alive until the
  // loop ends.
  for (const auto& o : TestStoreRead().orders) out.push_back(engine::json::Dump(o));
  return out;
}

void TestStoreBridge::Install(NativeBridge& bridge) {
  const std::string pay = NativeBridge::kGooglePayBridge;
  NativeBridge* b = &bridge;
  // Like the phone's billing client, the store reports the orders it still holds when it starts.
  bridge.Define(pay, "InitPay", [b](const NativeBridge::Args&) {
    TestStoreReport(b, false);
    return BridgeValue{};
  });
  bridge.Define(pay, "setPayLisenter", [](const NativeBridge::Args&) { return BridgeValue{}; });
  bridge.Define(pay, "requestServerData", [b](const NativeBridge::Args&) {
    // An empty configuration sends no message at all; otherwise the found flag picks only the
    // message's name and the text is the same.
    if (!b->store.shopConfig.empty())
      b->PostMessage("SDKMessenger", b->store.shopConfigFound ? "OnPurchaseConfigDataSucess" : "OnPurchaseConfigDataFailed",
                     b->store.shopConfig);
    return BridgeValue{};
  });
  bridge.Define(pay, "getSeverShopConfig", [b](const NativeBridge::Args&) { return BridgeValue(b->store.storedShopConfig); });
  bridge.Define(pay, "requestGoogleProducts", [b](const NativeBridge::Args& a) {
    engine::json::Value list;
    // A bad argument leaves the previous catalogue in place and posts no answer.
    if (!engine::json::TryParseQuiet(Orv::ArgText(a, 0), list) || !list.is_array()) {
      engine::Debug::LogError("TestStoreBridge: requestGoogleProducts without a product array");
      return BridgeValue{};
    }
    // Stored before the answer is chosen, so purchases can find their product even when the
    // prepared price list below is sent instead.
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
      // When the text does not start with a number, `end` stays at its beginning; that is how the
      // amount below tells an unreadable price from a real one and falls back to 0.
      const double amount = std::strtod(price.c_str(), &end);
      engine::json::Value e = engine::json::Value::object();
      e["productId"] = engine::json::GetString(p, "payId");
      e["price"] = TestStorePriceText(price);
      e["currencyCode"] = "USD";
      e["priceLocale"] = TestStorePriceText(price);
      e["price_currency_code"] = "USD";
      // The cast cuts off the fraction, so 0.5 is added first: "4.99" gives "4990000" even if the
      // product lands a hair below it in floating point.
      e["price_amount_micros"] = engine::NumberFormat::ToString(static_cast<int64_t>(end == price.c_str() ? 0 : amount * 1000000.0 + 0.5));
      prices.push_back(std::move(e));
    }
    b->PostMessage("SDKMessenger", "OnRequestProductsComplete", engine::json::Dump(prices));
    return BridgeValue{};
  });
  bridge.Define(pay, "purchaseProductWithIndentifier", [b](const NativeBridge::Args& a) {
    const std::string itemId = Orv::ArgText(a, 0);
    NativeBridge::StoreScript& store = b->store;
    // An empty scripted answer leaves the purchase without any reply. Any name other than
    // OnPurchaseComplete is posted as it stands, with empty text, and the store is not called.
    if (store.purchaseAnswer.empty()) return BridgeValue{};
    if (store.purchaseAnswer != "OnPurchaseComplete") {
      b->PostMessage("SDKMessenger", store.purchaseAnswer, "", store.purchaseDelay);
      return BridgeValue{};
    }
    // The game buys by shopItemId, while the price list and the store know the product by its
    // payId, so the catalogue has to translate. The pointer leads into that catalogue and is used
    // only before this handler returns, as a later product request replaces the list.
    const engine::json::Value* product = nullptr;
    for (const auto& p : TestStoreCatalogue())
      if (p.is_object() && engine::json::GetString(p, "shopItemId") == itemId) {
        product = &p;
        break;
      }
    if (!product) {
      engine::Debug::LogError("TestStoreBridge: no product of the store item '" + itemId + "'");
      b->PostMessage("SDKMessenger", "OnPurchaseFail", "", store.purchaseDelay);
      return BridgeValue{};
    }
    const std::string productId = engine::json::GetString(*product, "payId");
    engine::json::Value payload = engine::json::Value::object();
    payload["name"] = engine::json::GetString(*product, "name");
    payload["productId"] = productId;
    payload["time"] = engine::Clock::UnixSeconds();
    payload["group"] = "";
    payload["shopItemId"] = itemId;
    payload["consumable"] = std::to_string(engine::json::GetInt(*product, "consumable"));
    payload["id"] = engine::json::GetInt(*product, "id");
    engine::json::Value sale = engine::json::Value::object();
    sale["productId"] = productId;
    sale["account"] = TestStoreAccount();
    // May create the buyer and write the order file; since that happens before the call is sent,
    // the record read in the answer below already has it.
    sale["buyer"] = TestStoreBuyer();
    sale["packageName"] = engine::Settings::GetString("package_name", "com.tessel.yelvo");
    // Sent as JSON text inside the JSON body, so the payload is a string field there and not a
    // nested object.
    sale["developerPayload"] = engine::json::Dump(payload);
    // The store sells and signs; the order is kept here as the phone's store client keeps it until it
    // is consumed.
    TestStoreCall("purchase", sale, [b](const engine::json::Value& order) {
      // Read when the store answers, so a delay changed in the meantime applies to this purchase
      // too.
      const float delay = b->store.purchaseDelay;
      // A failed call arrives here as null and takes the same path as an answer without an order
      // id.
      if (!order.is_object() || engine::json::GetString(order, "orderId").empty()) {
        b->PostMessage("SDKMessenger", "OnPurchaseFail", "", delay);
        return;
      }
      // Written before the message is posted, so an order whose processing never finishes is still
      // in the file and is reported by the next InitPay.
      TestStoreFile file = TestStoreRead();
      file.orders.push_back(order);
      TestStoreWrite(file);
      b->PostMessage("SDKMessenger", "OnPurchaseComplete", engine::json::Dump(order), delay);
    });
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
    // The file is rewritten only if an order with this id was in it; the store is told in either
    // case, as it may list an order the file lacks.
    if (kept.size() != file.orders.size()) {
      file.orders = std::move(kept);
      TestStoreWrite(file);
    }
    // Finished at the store too; should that call fail, the store lists the order again and its second
    // verification (685) only consumes it.
    TestStoreCall("consume", engine::json::Value{{"buyer", TestStoreBuyer()}, {"orderId", orderId}},
                  [](const engine::json::Value&) {});
    return BridgeValue{};
  });
  bridge.Define(pay, "replenishOrderLogic", [b](const NativeBridge::Args&) {
    TestStoreReport(b, true);
    return BridgeValue{};
  });
}
