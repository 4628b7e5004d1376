#pragma once
// The product catalogue with the stored purchase records. For now: its start notes itself in
// Orv::CallTrace ("ProductModel.InitModel"), the orders paid but not consumed, the local store prices
// and what the server shop configuration did; the catalogue comes with the shop. Made on first use; the
// engine reset discards it.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "shop/PayCallbackData.h"

class ProductModel {
 public:
  static ProductModel& Instance();
  void InitModel();
  bool initialized = false;

  // A store price row of the native product list.
  struct ProductLocalization {
    std::string productId, price, currencyCode, localizedDescription, localizedTitle, priceLocale, type,
        price_currency_code, price_amount_micros, title, description;
    YELVO_RECORD(ProductLocalization, productId, price, currencyCode, localizedDescription, localizedTitle,
                 priceLocale, type, price_currency_code, price_amount_micros, title, description)
  };
  struct LocalPrice {
    std::string price;
    std::string currencyCode;
    std::string micros;  // the store's price in micro units, kept as its exact text
  };

  // Orders paid but not yet consumed.
  std::vector<PayCallbackData> noConsumeCacheData;
  // The first row of each product id sets its local price; then local prices count as set.
  void updateLocalPrice(const std::vector<ProductLocalization>& rows);
  std::map<std::string, LocalPrice> localPrices;
  bool isLocalPriceSet = false;

  // The server shop configuration: applied and marked set on success; applied once and remembered as
  // failed otherwise.
  void ParseDataFromServer(const std::string& json, bool success);
  std::string serverShopConfig;
  bool isServerShopSet = false;
  bool isServerShopFailed = false;
};
