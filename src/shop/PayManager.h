#pragma once
// The store payment bridge of the platform facade. The base does nothing (installing the purchase
// listener notes itself in Orv::CallTrace, "PayManager.SetPayListener"); PayManager_Android calls the
// app's Android class com.tessel.gamebridge.GooglePayBridge (on the desktop, the test store of
// NativeBridge); PayManager_iOS keeps the defaults. The purchase pipeline comes with the shop.
#include <optional>
#include <string>

class PayManager {
 public:
  virtual ~PayManager() = default;
  virtual void SetPayListener();
  bool listening = false;

  // The debug switch as "true" or "false".
  virtual void InitPay(const std::string& debug) { (void)debug; }
  // The server shop configuration: nothing for an empty text; the base always passes success on.
  virtual void OnSeverShopConfigCallback(const std::string& json, bool success);
  // A purchase record as JSON text, or none for a failed or cancelled purchase. The base does nothing.
  virtual void PurchaseCallback(const std::optional<std::string>& json) { (void)json; }

 protected:
  void ApplyShopConfig(const std::string& json, bool success);
};

class PayManager_Android : public PayManager {
 public:
  void InitPay(const std::string& debug) override;
  void OnSeverShopConfigCallback(const std::string& json, bool success) override;
  // Raises EVENT_NATIVE_PURCHASE_COMPLETE with the order record (as its JSON text, the bus carrying
  // plain data): failed without a text, else filled from the text with the whole text kept.
  void PurchaseCallback(const std::optional<std::string>& json) override;
};

class PayManager_iOS : public PayManager {};
