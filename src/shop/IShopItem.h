#pragma once
// A product row of a shop configuration: the server's configuration and the tables "shop" and
// "CheckShop". Columns the game does not read (sign, display, cVersion, desc, count, obtainType,
// primeId, UnivalenceUserTag, ABtest1, ABtest2) are carried so that rows keep their shape.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IShopItem {
 public:
  int32_t id = 0;
  std::string packageName;
  std::string device;
  std::string name;
  std::string nameCN;
  int32_t type = 0;
  std::string file;
  int32_t order = 1;
  int32_t sign = 0;
  std::string obtain;
  std::string specialObtain;
  std::string dailyObtain;
  int32_t recommend = 0;
  int32_t consumable = 0;
  int32_t display = 0;
  std::string cVersion = "1.0.0";
  std::string desc;
  int32_t discount = 0;
  std::string price;
  int32_t count = 0;
  int32_t obtainType = 1;
  int32_t ad = 0;
  std::string payId;
  int32_t timer = -1;
  std::string groupIndex;
  std::string localPrice;
  std::string currencyCode = "USD";
  float price_amount_micros = 1.0f;
  int32_t primeId = 0;
  std::string userTag;
  std::string UnivalenceUserTag;
  std::string shopItemId;
  int32_t poptype = 0;
  int32_t ABtest1 = 0;
  int32_t ABtest2 = 0;

  YELVO_RECORD(IShopItem, id, packageName, device, name, nameCN, type, file, order, sign, obtain, specialObtain,
               dailyObtain, recommend, consumable, display, cVersion, desc, discount, price, count, obtainType, ad,
               payId, timer, groupIndex, localPrice, currencyCode, price_amount_micros, primeId, userTag,
               UnivalenceUserTag, shopItemId, poptype, ABtest1, ABtest2)
};
