/*
 * Holds the catalogue and the purchase records as lists in memory and writes a saved list out
 * whole when it changes. An accepted configuration fills shopList, loadProducts asks the store for
 * prices, and updateLocalPrice writes them into the same rows. A store answer arrives as a native
 * event, is matched to a row of shopList, recorded, and passed on as a purchase event. An answer
 * without a matching row is put in the order cache instead, with no record and no event.
 */
#include "shop/ProductModel.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/SerializableDataList.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "platform/SDKManager.h"
#include "shop/IShopItem.h"
#include "shop/PayEventData.h"
#include "shop/PayManager.h"
#include "shop/PurchaseData.h"
#include "shop/ServerShopConfig.h"
#include "shop/ShopDataMode.h"

namespace {
// The store's amount text as a number: the whole text must read as one (a unit or any other trailing
// word makes it 0, as does a value that is not finite).
float ProductPriceAmount(const std::string& text) {
  float v = 0.0f;
  if (!engine::Strings::TryParse(text, v) || !std::isfinite(v)) return 0.0f;
  return v;
}
}  // namespace

ProductModel& ProductModel::Instance() { return engine::Singleton<ProductModel>::Instance(); }

ProductModel::ProductModel() {
  Orv::EventManager::Instance().AddEventListener(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE,
                                                 engine::Bind(this, &ProductModel::OnNativePurchase));
}

ProductModel::~ProductModel() {
  // The event manager may be gone before this model at shutdown, so it is asked for only while it
  // exists.
  if (engine::Singleton<Orv::EventManager>::Exists())
    Orv::EventManager::Instance().RemoveEventListener(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE,
                                                      engine::Bind(this, &ProductModel::OnNativePurchase));
}

// Loads the four saved records independently: one that is missing or unreadable leaves its list as
// it was and does not stop the others. The saved server catalogue goes to DbShopList only;
// shopList is not filled here.
void ProductModel::InitModel() {
  initialized = true;
  Orv::CallTrace::Record("ProductModel.InitModel");
  auto read = [this](const char* key) {
    const std::optional<std::string> text = GetItem(key);
    return text ? *text : std::string();
  };
  if (auto t = read(purchasedProductKey); !t.empty()) {
    Orv::SerializableDataList<PurchasedProductVO> list;
    // The member is replaced only after the whole text has been read, so a damaged record cannot
    // leave it half filled.
    if (list.FromJsonOverwrite(t, purchasedProductKey)) purchasedProductList = std::move(list.list);
  }
  if (auto t = read(purchasedProductIdListKey); !t.empty()) {
    Orv::SerializableDataList<std::string> list;
    if (list.FromJsonOverwrite(t, purchasedProductIdListKey)) purchasedIdList = std::move(list.list);
  }
  if (auto t = read(purchasedShopIdListKey); !t.empty()) {
    Orv::SerializableDataList<int> list;
    if (list.FromJsonOverwrite(t, purchasedShopIdListKey)) purchasedShopIdList = std::move(list.list);
  }
  if (auto t = read(DBShopVOListKey); !t.empty()) {
    Orv::SerializableDataList<ShopVO> list;
    if (list.FromJsonOverwrite(t, DBShopVOListKey)) DbShopList = std::move(list.list);
  }
}

void ProductModel::ParseDataFromServer(const std::string& json, bool success) {
  Orv::CallTrace::Record(std::string("ProductModel.ParseDataFromServer(") + (success ? "True" : "False") + ")");
  ServerShopConfig config;
  if (!engine::json::FromJsonOverwrite(json, config)) {
    engine::Debug::LogError("ProductModel: the shop configuration is not readable; the catalogue stays as it was");
    return;
  }
  ParseDataFromServer(config, success);
}

void ProductModel::ParseDataFromServer(const ServerShopConfig& config, bool success) {
  // Once a successful configuration is taken, every later one is ignored. A failed one is taken
  // only if none was taken before: of failed, failed, success, success, the first and the third
  // are used.
  if (!canUseServerShop || isInitServerShop) return;
  if (!success && isSeverConfigDataFailedStatus) return;
  // An empty configuration is refused before any list or flag changes, so the current catalogue
  // stays and a later configuration can still be accepted.
  if (config.inAppProductInfo.empty()) return;
  shopList.clear();
  for (const IShopItem& row : config.inAppProductInfo) {
    ShopVO vo = ShopVO::FromShopItem(row);
    // The group belongs to the whole configuration but is stored on each row; loadProducts reads
    // it back from the first one.
    vo.groupIndex = config.groupIndex;
    shopList.push_back(std::move(vo));
  }
  if (success) {
    isInitServerShop = true;
    isSeverConfigDataFailedStatus = false;
    DbShopList = shopList;
    Orv::SerializableDataList<ShopVO> saved;
    saved.list = DbShopList;
    SaveItem(DBShopVOListKey, saved.ToJson());
  } else {
    // Provisional: used until a successful configuration comes, never saved as the server's.
    isSeverConfigDataFailedStatus = true;
  }
  loadProducts();
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST);
}

// Replaces the catalogue without touching the server flags, so a server configuration can still
// take over later. It does not request prices; loadProducts has to be called for that.
void ProductModel::InitModelWithShopConfig(const std::vector<IShopItem>& rows) {
  const std::string device = SDKManager::Instance().platform;
  shopList.clear();
  for (const IShopItem& row : rows)
    if (row.device == device) shopList.push_back(ShopVO::FromShopItem(row));
}

void ProductModel::loadProducts() {
  if (shopList.empty()) return;
  std::vector<std::string> ids;
  // Several rows may share one store id, which is requested once: rows with a, a and b give "a;b".
  for (const ShopVO& p : shopList)
    if (std::find(ids.begin(), ids.end(), p.payId) == ids.end()) ids.push_back(p.payId);
  std::string joined;
  for (size_t i = 0; i < ids.size(); ++i) joined += (i ? ";" : "") + ids[i];
  Orv::SerializableDataList<ShopVO> list;
  list.list = shopList;
  // The rows as the table's text holds them, without writing the whole table out and reading it back.
  engine::json::Value all;
  engine::detail::RecordAdapter<Orv::SerializableDataList<ShopVO>> rows(list);
  engine::json::ToValue(rows, all);
  const std::string listJson = all.is_object() && all.contains("list") ? engine::json::Dump(all["list"]) : "[]";
  // Without a pay manager the request is dropped silently. The front row exists because an empty
  // catalogue returned at the top.
  if (PayManager* pay = SDKManager::Instance().payManager.get()) pay->LoadProducts(listJson, joined, shopList.front().groupIndex);
}

// Copies the store's prices into the rows whose payId matches. Rows sharing a payId all get the
// same price, and a row the store did not mention keeps its old one.
void ProductModel::updateLocalPrice(const std::vector<ProductLocalization>& rows) {
  const bool ios = SDKManager::Instance().platform == "ios";
  for (ShopVO& p : shopList) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const ProductLocalization& r) { return r.productId == p.payId; });
    if (it == rows.end()) continue;
    if (ios) {
      // On iOS the display text is in priceLocale and price is the plain amount. On other
      // platforms price is the display text and the amount comes in millionths.
      p.localPrice = it->priceLocale;
      p.currencyCode = it->currencyCode;
      p.price_amount_micros = ProductPriceAmount(it->price);
    } else {
      p.localPrice = it->price;
      p.currencyCode = it->price_currency_code;
      // Despite its name the field holds whole currency units: "4990000" is stored as 4.99, on the
      // same scale as the iOS branch.
      p.price_amount_micros = ProductPriceAmount(it->price_amount_micros) / 1000000.0f;
    }
  }
  isInitLocalPrice = true;
  // The catalogue's lists hold copies of the products: they take the new prices at their next build.
  if (engine::Singleton<ObjectManager>::Exists())
    if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->ResetReload();
}

void ProductModel::OnNativePurchase(int, const engine::EventData& data) {
  PayCallbackData answer;
  if (data.kind() != engine::EventData::Kind::String || !answer.FromJsonOverwrite(data.AsString())) {
    engine::Debug::LogError("ProductModel: a store answer without its order record is dropped");
    return;
  }
  OnPurchaseComplete(answer);
}

void ProductModel::OnPurchaseComplete(const PayCallbackData& answer) {
  // A failed answer records nothing and is not matched to a product; listeners get a PayEventData
  // left at its defaults.
  if (answer.failed) {
    PayEventData failed;
    Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_PURCHASE_COMPLETE, failed.ToJson());
    return;
  }
  // These values stay when the payload is empty or unreadable; the product is then looked for by
  // its store id alone.
  int payloadId = -1;
  std::string itemId;
  if (!answer.developerPayload.empty()) {
    PurchaseData payload;
    if (engine::json::FromJsonOverwrite(answer.developerPayload, payload)) {
      payloadId = payload.id;
      itemId = payload.shopItemId;
    }
  }
  const ShopVO* product = nullptr;
  // The payload's shopItemId is tried first, because a payId can be shared by several rows and
  // would not tell which one was bought.
  if (!itemId.empty())
    for (const ShopVO& p : shopList)
      if (p.shopItemId == itemId) {
        product = &p;
        break;
      }
  if (!product) {
    for (const ShopVO& p : shopList) {
      if (p.payId != answer.productId) continue;
      // The first row with the right payId is kept as a fallback, and an exact id replaces it. If
      // rows 7 and 9 share the payId, payload id 9 picks row 9, while -1 picks row 7.
      if (!product) product = &p;
      if (p.id == payloadId) {
        product = &p;
        break;
      }
    }
  }
  if (!product) {
    engine::Debug::LogWarning("ProductModel: the store answered for a product the catalogue does not hold; the order waits");
    // The order is kept for later, and neither the records nor the listeners learn of it yet.
    AddToCache(answer);
    return;
  }
  // The records are written before the event goes out, so a listener that asks for the purchase
  // count or a bought shop id already sees this purchase.
  addPurchasedProduct(answer);
  addPurchaseId(answer.productId);
  addPurchasedShopId(product->id);
  PayEventData event;
  event.hasShopVO = true;
  // The product is copied into the event, since the pointer refers to an element of shopList and
  // would not outlive a listener that replaces the catalogue.
  event.shopVO = *product;
  event.isSuccess = true;
  event.hasPayCallbackData = true;
  event.payCallbackData = answer;
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_PURCHASE_COMPLETE, event.ToJson());
}

void ProductModel::addPurchasedProduct(const PayCallbackData& answer) {
  // A replayed order was recorded when it was first answered: counting it again would inflate the
  // purchase count that analytics and the spending rules read.
  for (const PurchasedProductVO& r : purchasedProductList)
    if (!answer.orderId.empty() && r.orderId == answer.orderId && r.purchaseToken == answer.purchaseToken) return;
  PurchasedProductVO r;
  // Numbering follows the list's length: with two records present the new one gets 3. It stays
  // unique as long as entries are not removed from the list.
  r.id = static_cast<int>(purchasedProductList.size()) + 1;
  r.packageName = answer.packageName;
  r.productId = answer.productId;
  r.purchaseTime = std::to_string(answer.purchaseTime);
  r.purchaseState = answer.purchaseState;
  r.developerPayload = answer.developerPayload;
  r.purchaseToken = answer.purchaseToken;
  r.orderId = answer.orderId;
  purchasedProductList.push_back(std::move(r));
  SavePurchasedProducts();
}

void ProductModel::SavePurchasedProducts() {
  if (purchasedProductList.empty()) {
    RemoveItem(purchasedProductKey);
    return;
  }
  Orv::SerializableDataList<PurchasedProductVO> list;
  list.list = purchasedProductList;
  SaveItem(purchasedProductKey, list.ToJson());
}

void ProductModel::addPurchaseId(const std::string& productId) {
  // Each store id is listed once; buying it again changes nothing and saves nothing.
  if (std::find(purchasedIdList.begin(), purchasedIdList.end(), productId) != purchasedIdList.end()) return;
  purchasedIdList.push_back(productId);
  Orv::SerializableDataList<std::string> list;
  list.list = purchasedIdList;
  SaveItem(purchasedProductIdListKey, list.ToJson());
}

void ProductModel::addPurchasedShopId(int shopId) {
  if (isProductPurchasedByShopId(shopId)) return;
  purchasedShopIdList.push_back(shopId);
  Orv::SerializableDataList<int> list;
  list.list = purchasedShopIdList;
  SaveItem(purchasedShopIdListKey, list.ToJson());
}

// Erasing one entry is enough because addPurchasedShopId lets an id in only once. Removing the
// last id saves an empty list, while SavePurchasedProducts removes its key.
void ProductModel::removePurchasedShopId(int shopId) {
  auto it = std::find(purchasedShopIdList.begin(), purchasedShopIdList.end(), shopId);
  if (it == purchasedShopIdList.end()) return;
  purchasedShopIdList.erase(it);
  Orv::SerializableDataList<int> list;
  list.list = purchasedShopIdList;
  SaveItem(purchasedShopIdListKey, list.ToJson());
}

bool ProductModel::isProductPurchasedByShopId(int shopId) const {
  return std::find(purchasedShopIdList.begin(), purchasedShopIdList.end(), shopId) != purchasedShopIdList.end();
}

int ProductModel::FindCached(const PayCallbackData& answer) const {
  // Order id and purchase token must both match; an answer that shares only one of them counts as
  // a different order.
  for (size_t i = 0; i < noConsumeCacheData.size(); ++i)
    if (noConsumeCacheData[i].orderId == answer.orderId && noConsumeCacheData[i].purchaseToken == answer.purchaseToken)
      return static_cast<int>(i);
  return -1;
}

void ProductModel::AddToCache(const PayCallbackData& answer) {
  // An order the store reports repeatedly is cached once, and the first answer is the one kept.
  if (FindCached(answer) < 0) noConsumeCacheData.push_back(answer);
}

void ProductModel::RemoveFromCache(const PayCallbackData& answer) {
  // Removing an order that is not cached does nothing, so callers need not check first.
  if (const int at = FindCached(answer); at >= 0) noConsumeCacheData.erase(noConsumeCacheData.begin() + at);
}
