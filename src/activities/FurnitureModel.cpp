/*
 * Keeps the furniture offer's saved record and decides whether the offer runs. One number carries
 * the state: furnitureGiftStartTime is negative when there is no offer, and otherwise the moment
 * the count-down runs to. The icon and the pop-up read the time left from here.
 */
#include "activities/FurnitureModel.h"

#include "activities/FurnitureGiftViewLogic.h"
#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "home/ItemRewardVO.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopVO.h"
#include "skins/CosplayDataModel.h"
#include "ui/ViewManager.h"

// An absent or unreadable record leaves the default one in place; reading into a separate object
// keeps a failed parse from half-filling it.
void FurnitureModel::InitModel() {
  Orv::CallTrace::Record("FurnitureModel.InitModel");
  const std::string stored = GetItem(furnitureModelKey).value_or("");
  if (stored.empty()) return;
  FurnitureModelDataVo read;
  if (read.FromJsonOverwrite(stored))
    furnitureDataVO = read;
  else
    engine::Debug::LogError("FurnitureModel: the record under Furniture_Data_Key is not an offer record; no offer");
}

void FurnitureModel::SaveUserData() { SaveItem(furnitureModelKey, furnitureDataVO.ToJson()); }

// Returns early when the offer is already cleared, so the timer's repeated calls do not save each
// time.
void FurnitureModel::ResetData() {
  if (furnitureDataVO.furnitureGiftStartTime < 0) return;
  furnitureDataVO.furnitureGiftStartTime = -1;
  SaveUserData();
}

// The result points into the shop's list, so callers should copy what they keep.
const ShopVO* FurnitureModel::GetFurnitureProduct() {
  ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get();
  if (!shop) return nullptr;
  for (const ShopVO& product : shop->GetUserTagShopVOList())
    if (product.type == kFurnitureProductType && !ProductModel::Instance().isProductPurchasedByShopId(product.id))
      return &product;
  return nullptr;
}

// With 5000 stored and the clock at 4940 the result is 60; at 5010 it is 0, and the record stays
// as it is.
int64_t FurnitureModel::GetCountDownTime() {
  if (furnitureDataVO.furnitureGiftStartTime < 0 || !GetFurnitureProduct()) {
    ResetData();
    return 0;
  }
  const int64_t left = furnitureDataVO.furnitureGiftStartTime - Orv::TimeManager::GetTimeStamp(true);
  return left > 0 ? left : 0;
}

// One skin still locked is enough to keep the offer. When none is, the record is cleared for good.
bool FurnitureModel::JudgeFurnitureSysIsOpen() {
  const ShopVO* product = GetFurnitureProduct();
  if (!product && furnitureDataVO.furnitureGiftStartTime >= 0) ResetData();
  if (!product || furnitureDataVO.furnitureGiftStartTime < 0) return false;
  CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  for (const ItemRewardVO& reward : product->getSpecialRewardList()) {
    if (reward.itemType != ItemRewardType::Cosplay) continue;
    if (skins && skins->isCosplayLock(reward.id, reward.itemValue)) return GetCountDownTime() > 0;
  }
  ResetData();
  return false;
}

// Opening without data gives the pop-up state 0.
void FurnitureModel::UpdateCoplayChooseViewExit() {
  if (!JudgeFurnitureSysIsOpen() || !Orv::ViewManager::Exists()) return;
  Orv::ViewManager::Instance().ShowView<FurnitureGiftViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
}
