#include "shop/MonthCardShopItemLogic.h"

#include "activities/GiftOfferModel.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Time.h"
#include "player/LocalizedLang.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"

void MonthCardShopItemLogic::Init() {
  const ShopVO& p = data();
  const bool limited = p.type == static_cast<int>(ProductType::LIMITEDTIME);
  if (engine::GameObject* f = limitedTimeFace.Get()) f->SetActive(limited);
  if (engine::GameObject* f = dailyPackFace.Get()) f->SetActive(!limited);
  if (engine::Text* t = titleText.Get())
    t->text = LocalizedLang::GetUIValueByKey(std::string(limited ? "Shop_Pack_1" : "Shop_DailyPack"));
  if (engine::Text* t = priceText.Get()) t->text = p.localPrice.empty() ? p.price : p.localPrice;
  if (engine::Text* t = discountText.Get()) {
    t->gameObject().SetActive(p.discount >= 1);
    t->text = std::to_string(p.discount) + "% " + LocalizedLang::GetUIValueByKey(std::string("Shop_Off"));
  }
  RefreshCountDown();
}

void MonthCardShopItemLogic::RefreshCountDown() {
  engine::Text* t = countDownText.Get();
  if (!t) return;
  const ShopVO& p = data();
  if (p.type != static_cast<int>(ProductType::LIMITEDTIME)) {
    t->text = LocalizedLang::GetUIValueByKey(std::string("Shop_DailyPack_Limit"), std::vector<std::string>{"1"});
    return;
  }
  GiftOfferModel* ice = ObjectManager::GetInstance().giftOfferModel.get();
  const int64_t remaining = (ice ? ice->GetIceOpenTime() : 0) + p.getDiscountTime() - Orv::TimeManager::GetTimeStamp(true);
  t->text = Orv::TimeManager::GetSecondString(remaining > 0 ? remaining : 0, true);
}

void MonthCardShopItemLogic::Update() {
  tick_ += engine::Time::deltaTime();
  if (tick_ < 1.0f) return;
  tick_ = 0;
  RefreshCountDown();
}

void MonthCardShopItemLogic::OnClickBuyBtn() {
  ShopVO product = data();
  product.formType = 0;
  if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->PurchaseProduct(product);
}
