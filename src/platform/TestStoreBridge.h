#pragma once
// The desktop test store: the answers of the app's class com.tessel.gamebridge.GooglePayBridge, as a
// phone's store client gives them. The selling party is the store stand-in (the "store_url" setting,
// tools/gameserver's /store/ endpoints): it makes the order, its unique order id and its signed receipt
// (the purchase token); the game never holds a key that could sign one.
//
// It keeps the catalogue the game hands to requestGoogleProducts and answers its prices from the
// products' own price (unless NativeBridge::store.localizedProducts scripts them). A purchase of a
// product's shopItemId asks the store to sell it (for this install's buyer and the logged-in account,
// with its PurchaseData as developerPayload); the order the store answers stays open, in the file
// "test_store_orders.json" of the persistent data folder, until setPayProcessComplete consumes it here
// and at the store. InitPay (as a starting store client does) and replenishOrderLogic report the open
// orders: the store's list of this buyer's unconsumed orders with the ones only this file holds, so an
// order sold while the game was gone (its answer lost) comes back too. A store that cannot be reached
// fails the purchase; the open orders are then the file's. Answers follow NativeBridge::store
// (purchaseAnswer, purchaseDelay, shopConfig, storedShopConfig).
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
