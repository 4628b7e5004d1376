/*
 * Runs the sale period of a gift pack and ties it to one shop product. Server packs get both
 * through UpdateActivityData, which finds the product by id; device-made offers get them through
 * InitStrategyGiftLocalData, which takes the first product of a type. The two paths share
 * activityDataVo and curComGiftProduct, and isLocalData keeps the server path away from
 * device-made periods. An offer counts as on sale only when its status fits and the bound product
 * is not bought.
 */
#include "activities/CommonActivityGiftBaseModel.h"

#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/scene/EventData.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"

namespace {

// The product id of a pack's parameters: a whole number, as a JSON number or decimal text.
std::optional<int> GiftPackProductId(const nlohmann::ordered_json* parameters) {
  if (!parameters || !parameters->is_object() || !parameters->contains("id")) return std::nullopt;
  const auto& id = (*parameters)["id"];
  if (id.is_number_integer()) return id.get<int>();
  if (id.is_string()) {
    const std::string text = id.get<std::string>();
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "3021" gives 3021, while "3021x" and an empty text give no
    // id.
    if (end != text.c_str() && *end == '\0') return static_cast<int>(value);
  }
  return std::nullopt;
}

std::vector<ShopVO> GiftStrategyProducts(int32_t productType) {
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  return shop ? shop->GetShopListByProductType(productType) : std::vector<ShopVO>{};
}

bool GiftPackOnSale(ActivityStatus status) { return status == ActivityStatus::PLAYING || status == ActivityStatus::SHOW; }

}  // namespace

CommonActivityGiftBaseModel::~CommonActivityGiftBaseModel() {
  // The listener is bound to this object, so it must go before the object does. Nothing is removed
  // if none was added or the event manager no longer exists.
  if (!shopListening_ || !engine::Singleton<Orv::EventManager>::Exists()) return;
  Orv::EventManager::Instance().RemoveEventListener(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST,
                                                    engine::Bind(this, &CommonActivityGiftBaseModel::UpdateCurComGiftPro));
}

void CommonActivityGiftBaseModel::InitModel() {
  ActivityBaseDataModel::InitModel();
  // The flag keeps a repeated InitModel from registering the handler twice.
  if (!shopListening_) {
    Orv::EventManager::Instance().AddEventListener(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST,
                                                   engine::Bind(this, &CommonActivityGiftBaseModel::UpdateCurComGiftPro));
    shopListening_ = true;
  }
  // Binds the product at once instead of waiting for the next list event; the handler uses neither
  // argument. The period must be loaded first, since binding reads it.
  UpdateCurComGiftPro(0, engine::EventData{});
}

void CommonActivityGiftBaseModel::UpdateCurComGiftPro(int, const engine::EventData&) {
  if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->ResetReload();
  if (!isLocalData) {
    SetCurCommonActivityProduct(false);
    return;
  }
  if (!HoldsPeriod() || produceTypeValue < 1) return;
  const std::vector<ShopVO> products = GiftStrategyProducts(produceTypeValue);
  // An empty product list keeps the product bound before.
  if (!products.empty()) curComGiftProduct = products.front();
}

void CommonActivityGiftBaseModel::SetCurCommonActivityProduct(bool init) {
  const std::optional<int> id = GiftPackProductId(activityDataVo.parameters.get());
  if (!id) return;
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  const ShopVO* product = shop ? shop->GetShopVOById(*id) : nullptr;
  if (!product) {
    // An unknown product clears the binding, so JudgeCommonGiftSysOpen answers false even while
    // the period runs.
    curComGiftProduct.reset();
    engine::Debug::LogError("CommonActivityGiftBaseModel: the pack " + activityTypeId + " (record " +
                            activityDataVo.activitySoleId + ") names product " + std::to_string(*id) +
                            ", which the shop catalogue lacks; the pack is not on sale");
    return;
  }
  curComGiftProduct = *product;
  // Only adoption sets the end: a start of 1000 with a timer of 3600 ends at 4600. Later list
  // updates pass false and leave a running period's end alone.
  if (init) activityDataVo.endTime = activityDataVo.beginTime + product->timer;
}

const ShopVO* CommonActivityGiftBaseModel::GetCurCommonActivityProduct() const {
  if (!curComGiftProduct) return nullptr;
  // The pointer refers to the member itself, so it must not be kept past the next binding or
  // reset.
  return ProductModel::Instance().isProductPurchasedByShopId(curComGiftProduct->id) ? nullptr : &*curComGiftProduct;
}

bool CommonActivityGiftBaseModel::JudgeCommonGiftSysOpen(int status) {
  ActivityStatus s = static_cast<ActivityStatus>(status);
  if (s == ActivityStatus::DEFAULE_PARAM) s = GetStatus(true);
  return GiftPackOnSale(s) && GetCurCommonActivityProduct() != nullptr;
}

void CommonActivityGiftBaseModel::ClearOldActivityData() {
  ActivityBaseDataModel::ClearOldActivityData();
  // Drops the purchase mark of the ended period; while it stands, GetCurCommonActivityProduct
  // returns null for that product.
  if (curComGiftProduct) ProductModel::Instance().removePurchasedShopId(curComGiftProduct->id);
}

bool CommonActivityGiftBaseModel::CheckIsOverdue(const ActivityVO& record, const std::vector<ActivityVO>& list) {
  if (isLocalData) return false;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // A record that is not the held one is judged by its own end time. The held one is judged by the
  // adopted period, whose end came from the product's timer.
  if (!HoldsPeriod() || record.id != activityDataVo.activitySoleId) return record.endTime < now;
  if (activityDataVo.endTime >= now || list.size() < 2) return false;
  // A finished held record counts as overdue only if another record is running now, both limits
  // included; otherwise it is kept.
  for (const ActivityVO& other : list)
    if (other.id != record.id && other.beginTime <= now && now <= other.endTime) return true;
  return false;
}

void CommonActivityGiftBaseModel::UpdateActivityData(const ActivityVO& record, bool isInit) {
  if (isLocalData) return;
  ObjectManager& models = ObjectManager::GetInstance();
  CommonActivityGiftBaseModel* packs[] = {models.commonDiamondGiftModel.get(), models.commonGoldGiftModel.get(),
                                          models.commonMixtureGiftModel.get(), models.commonPropGiftModel.get()};
  for (CommonActivityGiftBaseModel* other : packs) {
    if (!other || other == this) continue;
    // Another pack blocks this one only while it still has something to sell; once its product is
    // bought it no longer stands in the way.
    if (GiftPackOnSale(other->GetStatus(true)) && other->GetCurCommonActivityProduct()) return;
  }
  if (!isInit) return;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  ActivityDataVO period;
  period.activitySoleId = record.id;
  period.beginTime = now;
  // A provisional end: SetCurCommonActivityProduct(true) moves it by the product's timer. If no
  // product is found the period keeps zero length.
  period.endTime = now;
  period.showTime = 0;
  period.countdown = 1;
  period.showCountDown = 1;
  period.activityType = record.type;
  period.parameters = record.parameters;
  activityDataVo = std::move(period);
  // Cleared beforehand because SetCurCommonActivityProduct returns early when the parameters name
  // no id, which would leave the previous period's product bound.
  curComGiftProduct.reset();
  SetCurCommonActivityProduct(true);
  InitNewActivityData();
}

// Answers without starting anything, so _CheckCanPopMethod can use it as a plain question.
bool CommonActivityGiftBaseModel::CheckCanInitStrategyGiftLocalData() {
  return !HoldsPeriod() && produceTypeValue > 0 && !GiftStrategyProducts(produceTypeValue).empty();
}

bool CommonActivityGiftBaseModel::InitStrategyGiftLocalData() {
  if (HoldsPeriod() || produceTypeValue <= 0) return false;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  const std::vector<ShopVO> products = GiftStrategyProducts(produceTypeValue);
  if (products.empty()) return false;
  curComGiftProduct = products.front();
  ActivityDataVO period;
  // Product 3021 gives the period id "-3021".
  period.activitySoleId = "-" + std::to_string(curComGiftProduct->id);
  period.beginTime = now;
  period.endTime = now + curComGiftProduct->timer;
  period.showTime = 0;
  period.countdown = 1;
  period.showCountDown = 1;
  period.activityType = 1;
  // The parameters carry the product type and no "id", in line with UpdateCurComGiftPro, which
  // finds a device-made offer's product by type.
  period.parameters = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json{{"pType", produceTypeValue}});
  activityDataVo = std::move(period);
  SaveUserPBData();
  return true;
}
