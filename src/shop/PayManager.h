#pragma once
// The store payment bridge of the platform facade. The base answers nothing (a purchase ends at once
// as a failed one, there being no store); PayManager_Android calls the app's Android class
// com.tessel.gamebridge.GooglePayBridge (on the desktop, the test store of the native bridge), whose
// answers come back as "SDKMessenger" messages; PayManager_iOS keeps the base.
#include <optional>
#include <string>

class ShopVO;

class PayManager {
 public:
  virtual ~PayManager() = default;
  // The stored shop configuration ("{}" without a store).
  virtual std::string GetSeverShopConfig() { return "{}"; }
  virtual void RequestServerData() {}
  // A configuration text: nothing for an empty one; otherwise the catalogue reads it, accepted as the
  // server's only when it came as a success (a failed one is taken with failed status).
  virtual void OnSeverShopConfigCallback(const std::string& json, bool success);
  // Asks the store for local prices: the catalogue as a JSON array, the store ids joined by ";", the
  // catalogue's price group.
  virtual void LoadProducts(const std::string& productListJson, const std::string& storeIds, const std::string& group) {
    (void)productListJson, (void)storeIds, (void)group;
  }
  virtual void LoadProductsCallback(const std::string& data) { (void)data; }
  virtual void Purchase(const ShopVO& product);
  // A purchase record as JSON text, or none for a failed or cancelled purchase.
  virtual void PurchaseCallback(const std::optional<std::string>& json) { (void)json; }
  // Finishes (consumes) the order at the store, given the purchase text exactly as delivered.
  virtual void SetPayProcessComplete(const std::string& purchaseJson, const std::string& isSubscription) {
    (void)purchaseJson, (void)isSubscription;
  }
  virtual void RepayProcessComplete() {}
  virtual void SetPayListener();
  virtual void RestoreProducts() {}
  virtual void ReplenishOrderLogic() {}
  virtual void InitPay(const std::string& debug) { (void)debug; }
  bool listening = false;

 protected:
  // Raises EVENT_NATIVE_PURCHASE_COMPLETE with the store's answer: failed without a text, else read
  // from the text with the whole text kept.
  static void RaiseAnswer(const std::optional<std::string>& json);
};

class PayManager_Android : public PayManager {
 public:
  std::string GetSeverShopConfig() override;
  void RequestServerData() override;
  void LoadProducts(const std::string& productListJson, const std::string& storeIds, const std::string& group) override;
  void Purchase(const ShopVO& product) override;
  void PurchaseCallback(const std::optional<std::string>& json) override;
  void SetPayProcessComplete(const std::string& purchaseJson, const std::string& isSubscription) override;
  void SetPayListener() override;
  void ReplenishOrderLogic() override;
  void InitPay(const std::string& debug) override;
};

class PayManager_iOS : public PayManager {};
