#pragma once
// The columns a product has both as a configuration row (IShopItem: the server's configuration and the
// tables "shop" and "CheckShop") and as a product of the catalogue (ShopVO), listed once. `Root` is the
// field-list root of the kind that carries them.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

// The field-list root of a plain row.
struct ShopRowRoot {
  void VisitFields(engine::FieldVisitor&) {}
  static void CopyFields(ShopRowRoot&, const ShopRowRoot&) {}
};

template <class Root>
class ShopProductColumns : public Root {
 public:
  int32_t id = 0;
  std::string name;
  std::string nameCN;
  std::string device;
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
  std::string shopItemId;
  int32_t ABtest1 = 0;
  int32_t ABtest2 = 0;
  std::string userTag;
  std::string UnivalenceUserTag;
  int32_t poptype = 0;
  int32_t primeId = 0;

  YELVO_FIELDS(ShopProductColumns, Root, id, name, nameCN, device, type, file, order, sign, obtain, specialObtain,
               dailyObtain, recommend, consumable, display, cVersion, desc, discount, price, count, obtainType, ad,
               payId, timer, groupIndex, localPrice, currencyCode, price_amount_micros, shopItemId, ABtest1, ABtest2,
               userTag, UnivalenceUserTag, poptype, primeId)
};
