#pragma once
// The single holder of the raw catalogue and of the purchase records. It takes the shop configuration
// the store bridge delivers (the first accepted one of a run stays; one taken with failed status is
// provisional and never saved), fills the catalogue from a local table, asks the store for local
// prices and applies them, records completed purchases and turns each store answer into
// EVENT_PURCHASE_COMPLETE. Orders paid but not finished wait in noConsumeCacheData (memory only; the
// store lists them again after a restart).
//
// Saved records, each {"list":[...]}: "PurchasedProduct" (removed when empty), "PurchasedIdList",
// "PurchasedShopIdList", "DBShopVOList" (the last accepted server configuration).
// Made on first use; the engine reset discards it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"
#include "shop/PayCallbackData.h"
#include "shop/PurchasedProductVO.h"
#include "shop/ShopVO.h"

class IShopItem;
class ServerShopConfig;

class ProductModel : public Orv::BaseModel {
 public:
  static ProductModel& Instance();
  ProductModel();
  ~ProductModel() override;
  void InitModel() override;
  bool initialized = false;

  static constexpr const char* purchasedProductKey = "PurchasedProduct";
  static constexpr const char* purchasedProductIdListKey = "PurchasedIdList";
  static constexpr const char* purchasedShopIdListKey = "PurchasedShopIdList";
  static constexpr const char* DBShopVOListKey = "DBShopVOList";

  // A store price entry.
  struct ProductLocalization {
    std::string productId, price, currencyCode, localizedDescription, localizedTitle, priceLocale, type,
        price_currency_code, price_amount_micros, title, description;
    YELVO_RECORD(ProductLocalization, productId, price, currencyCode, localizedDescription, localizedTitle,
                 priceLocale, type, price_currency_code, price_amount_micros, title, description)
  };

  // A configuration text (ServerShopConfig JSON); see the class comment for which one is taken.
  void ParseDataFromServer(const std::string& json, bool success);
  void ParseDataFromServer(const ServerShopConfig& config, bool success);
  using Orv::BaseModel::ParseDataFromServer;
  // The rows of the current platform become the catalogue.
  void InitModelWithShopConfig(const std::vector<IShopItem>& rows);
  // Asks the store for the prices of every store id of the catalogue.
  void loadProducts();
  void updateLocalPrice(const std::vector<ProductLocalization>& rows);
  // A store answer (listener of EVENT_NATIVE_PURCHASE_COMPLETE, payload the PayCallbackData JSON).
  void OnPurchaseComplete(const PayCallbackData& answer);

  void addPurchasedProduct(const PayCallbackData& answer);
  void addPurchaseId(const std::string& productId);
  void addPurchasedShopId(int shopId);
  void removePurchasedShopId(int shopId);
  bool isProductPurchasedByShopId(int shopId) const;
  int getPurchaseTimes() const { return static_cast<int>(purchasedProductList.size()); }

  // The answer's place in the unconsumed-order cache (same order id and purchase token), or -1.
  int FindCached(const PayCallbackData& answer) const;
  void AddToCache(const PayCallbackData& answer);
  void RemoveFromCache(const PayCallbackData& answer);

  bool canUseServerShop = true;
  std::vector<ShopVO> shopList;
  std::vector<ShopVO> DbShopList;
  std::vector<PurchasedProductVO> purchasedProductList;
  std::vector<std::string> purchasedIdList;
  std::vector<int> purchasedShopIdList;
  bool isInitServerShop = false;
  bool isInitLocalPrice = false;
  bool isSeverConfigDataFailedStatus = false;
  std::vector<PayCallbackData> noConsumeCacheData;

 private:
  void OnNativePurchase(int tag, const engine::EventData& data);
  void SavePurchasedProducts();
};
