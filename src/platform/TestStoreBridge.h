#pragma once
// The desktop test store: the answers of the app's class com.tessel.gamebridge.GooglePayBridge.
//
// It keeps the catalogue the game hands to requestGoogleProducts and answers its prices from the
// products' own price (unless NativeBridge::store.localizedProducts scripts them). A purchase of a
// product's shopItemId makes an order carrying its PurchaseData and a purchase token signed with the
// setting "test_store_secret" (see TestStoreReceipt); the order stays open, in the file
// "test_store_orders.json" of the persistent data folder, until setPayProcessComplete consumes it, and
// replenishOrderLogic lists the open orders, also in a later run (InitPay reports them too, as a
// starting store does). Answers follow
// NativeBridge::store (purchaseAnswer, purchaseDelay, shopConfig, storedShopConfig).
#include <string>
#include <vector>

namespace Orv {
class NativeBridge;
}

class TestStoreBridge {
 public:
  static constexpr const char* kFileName = "test_store_orders.json";
  static void Install(Orv::NativeBridge& bridge);
  static std::string FilePath();
  // The open orders as the store delivered them (JSON objects), oldest first.
  static std::vector<std::string> OpenOrders();
};
