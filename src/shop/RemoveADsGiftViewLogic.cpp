/*
 * Runs the limited remove-ads pop-up from opening to close. OnEnter copies the product out of the
 * catalogue, fills the labels and only then registers its listeners, so a missing product ends the
 * view early. After that two events drive it: the timer refreshes the countdown and closes the
 * view when time is up, and the reward event closes it after a matching purchase. closing_ stops
 * later timer ticks once the view has decided to close, and closeType carries the reason to the
 * analytics sent in OnExit.
 */
#include "shop/RemoveADsGiftViewLogic.h"

#include "shop/RemoveADsViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/PayEventData.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "shop/UserADDataModel.h"
#include "ui/GlimmerixUITools.h"

void RemoveADsGiftViewLogic::OnEnter() {
  Data = GetViewData<RemoveADsGiftViewData>();
  if (!Data) Data = std::make_shared<RemoveADsGiftViewData>();
  InitData();
  if (!InitView()) return;
  // Comes after InitView, so a gift that closes for want of a product does not use up today's
  // showing.
  ObjectManager::GetInstance().userADDataModel->RecordTodayPopAdsView(UserADDataModel::REMOVE_ADS_LimitedGift);
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &RemoveADsGiftViewLogic::OnPurchaseComplete));
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &RemoveADsGiftViewLogic::OnUpdateTime));
  OfferViewSupport::PushBars(gameObject());
  AnalyticInit::OnEvent("g_removead_open",
                        nlohmann::ordered_json{{"g_level_id", OfferViewSupport::MainStage()}, {"g_removeAds_type", 2}}.dump());
  // Fills the countdown at once instead of waiting for the first timer event, and closes straight
  // away if the window has already ended.
  OnUpdateTime(0, {});
}

// Keeps a copy and not the catalogue's pointer, because the list behind that pointer can be
// rebuilt while the view is open.
void RemoveADsGiftViewLogic::InitData() {
  const ShopVO* gift = ObjectManager::GetInstance().shopDataModel->GetLimitedRemovedAdProduct();
  shopGift = gift ? std::optional<ShopVO>(*gift) : std::nullopt;
}

bool RemoveADsGiftViewLogic::InitView() {
  if (!shopGift) {
    engine::Debug::LogError("RemoveADsGiftViewLogic: the catalogue has no limited remove-ads product; the gift closes");
    closing_ = true;
    CloseViewAin();
    return false;
  }
  // Coins may be split over several reward rows: rows of 500 and 200 with id 1001 show as 700.
  // Other items in the product are not shown here.
  int coins = 0;
  for (const ItemVO& r : shopGift->getRewardList())
    if (r.id == 1001) coins += r.num;
  if (engine::Text* t = lbCoinNum.Get()) t->text = engine::NumberFormat::ToString(coins);
  if (engine::Text* t = lbAdsTime.Get()) {
    if (shopGift->ad == -1)
      t->gameObject().SetActive(false);
    else
      t->text = RemoveADsViewLogic::GiftDurationText(*shopGift);
  }
  return true;
}

void RemoveADsGiftViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = lbTitle.Get()) t->text = LocalizedLang::GetUIValueByKey("NoAdsGift_Title");
  // The product is tested too, since the text can be asked for when none was found.
  if (engine::Text* t = lbBuy.Get(); t && shopGift)
    t->text = LocalizedLang::GetUIValueByKey("gift_buy") + " " + OfferViewSupport::PriceText(*shopGift);
}

void RemoveADsGiftViewLogic::OnUpdateTime(int, const engine::EventData&) {
  if (closing_) return;
  const int64_t left = ObjectManager::GetInstance().userADDataModel->userADDataVO.noAdsLimitedGiftCloseTime -
                       Orv::TimeManager::GetTimeStamp(true);
  engine::Text* t = lbCountDownTime.Get();
  // Zero still counts as open: with a close time of 1000, second 1000 gives 0 and shows the
  // remaining time, while second 1001 gives -1 and closes.
  if (left < 0) {
    if (t) t->text = "00:00:00";
    closing_ = true;
    CloseViewAin();
    return;
  }
  if (t) t->text = Orv::TimeManager::GetSecondString(left, true);
}

void RemoveADsGiftViewLogic::OnClickBuy() {
  if (!shopGift) return;
  AnalyticInit::OnEvent("g_removead_buy_click",
                        nlohmann::ordered_json{{"g_level_id", OfferViewSupport::MainStage()}, {"g_removeAds_type", 2}}.dump());
  ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*shopGift);
}

void RemoveADsGiftViewLogic::OnClickClose() { CloseViewAin(); }

void RemoveADsGiftViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  PayEventData pay;
  if (data.kind() != engine::EventData::Kind::String || !pay.FromJsonOverwrite(data.AsString())) return;
  // The reward event also arrives for other products, so the kind inside the order decides. Any
  // limited remove-ads product matches, as the id is not compared.
  if (pay.shopVO.type != static_cast<int>(ProductType::LIMITED_REMOVEAD)) return;
  // Set before closing, because OnExit reports this value.
  closeType = 2;
  closing_ = true;
  CloseViewAin();
}

void RemoveADsGiftViewLogic::OnExit() {
  AnalyticInit::OnEvent("g_removead_close", nlohmann::ordered_json{{"g_close_type", closeType}, {"g_removeAds_type", 2}}.dump());
  RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  OfferViewSupport::PopBars(gameObject());
  Orv::BaseViewLogic::OnExit();
}

void RemoveADsGiftViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(onComplete));
}

void RemoveADsGiftViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(onComplete), true);
}

void RemoveADsGiftViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
