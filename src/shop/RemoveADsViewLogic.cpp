/*
 * Runs the plain remove-ads offer and supplies the duration texts that the limited gift uses as
 * well. OnEnter takes a copy of the product, starts listening for the reward event, raises the top
 * bars and adapts the layout to a timed or permanent product. Buying hands the copy to
 * ShopDataMode; the view then stays open until the reward event names a remove-ads product or the
 * player closes it. OnExit undoes the listener and the bars and reports closeType.
 */
#include "shop/RemoveADsViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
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

const std::vector<TopUIInfoType> RemoveADsViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> RemoveADsViewLogic::topUIInfoTypeData = {{TopUIInfoType::COIN, 0},
                                                                                          {TopUIInfoType::MONEY, 0}};

// The ad field holds seconds, with -1 for no end. A product of 2592000 seconds gives 2592000 /
// 86400 = 30, so the text is "(30 days)".
std::string RemoveADsViewLogic::DurationText(const ShopVO& product) {
  if (product.ad == -1) return "";
  return "(" + engine::NumberFormat::ToString(product.ad / 86400) + " days)";
}

std::string RemoveADsViewLogic::GiftDurationText(const ShopVO& product) {
  if (product.ad == -1) return "";
  // The gift takes its days word from the text table, with no space before it.
  return "(" + engine::NumberFormat::ToString(product.ad / 86400) + LocalizedLang::GetUIValueByKey("gift_days") + ")";
}

void RemoveADsViewLogic::OnEnter() {
  Data = GetViewData<RemoveADsViewData>();
  if (!Data) Data = std::make_shared<RemoveADsViewData>();
  ShopDataMode& shop = *ObjectManager::GetInstance().shopDataModel;
  const ShopVO* product = shop.GetRemovedAdProduct();
  if (!product) {
    // Returning here leaves RemoveAdsProduct empty, which is why the price text and the buy button
    // both test it.
    engine::Debug::LogError("RemoveADsViewLogic: the catalogue has no remove-ads product; the offer closes");
    CloseViewAin();
    return;
  }
  // The bars' events may call into the catalogue, which can rebuild the list `product` points into:
  // from here on only the copy is read.
  RemoveAdsProduct = *product;
  AnalyticInit::OnEvent("g_removead_open", nlohmann::ordered_json{{"g_level_id", OfferViewSupport::MainStage()}}.dump());
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &RemoveADsViewLogic::OnPurchaseComplete));
  OfferViewSupport::PushBars(gameObject());
  // A permanent product has no duration to show, so its label is hidden and the icon is moved to y
  // -15. The position is read first so that x and z stay as the prefab set them.
  if (RemoveAdsProduct->ad == -1) {
    if (engine::Text* t = tipsText.Get()) t->gameObject().SetActive(false);
    if (engine::Transform* icon = adIconNode.Get()) {
      engine::Vector3 p = icon->localPosition();
      p.y = -15;
      icon->set_localPosition(p);
    }
  } else if (engine::Text* t = tipsText.Get()) {
    t->text = DurationText(*RemoveAdsProduct);
  }
  // Reached only with a product in hand, so an offer that closes at once does not mark the day.
  ObjectManager::GetInstance().userADDataModel->RecordTodayPopAdsView(UserADDataModel::REMOVE_ADS);
}

void RemoveADsViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleLb.Get()) t->text = LocalizedLang::GetUIValueByKey("Remove_ads");
  if (engine::Text* t = ContentLb.Get()) t->text = LocalizedLang::GetUIValueByKey("Remove_ads_content");
  if (engine::Text* t = BtnText.Get(); t && RemoveAdsProduct)
    t->text = LocalizedLang::GetUIValueByKey("gift_buy") + " " + OfferViewSupport::PriceText(*RemoveAdsProduct);
}

void RemoveADsViewLogic::OnExit() {
  AnalyticInit::OnEvent("g_removead_close", nlohmann::ordered_json{{"g_close_type", closeType}}.dump());
  RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
  OfferViewSupport::PopBars(gameObject());
  Orv::BaseViewLogic::OnExit();
}

void RemoveADsViewLogic::OnClickBuyBtn() {
  // Starts the purchase without closing the view; a failed or abandoned payment therefore leaves
  // the offer on screen.
  if (RemoveAdsProduct) ObjectManager::GetInstance().shopDataModel->PurchaseProduct(*RemoveAdsProduct);
}

void RemoveADsViewLogic::OnClickCloseBtn() { CloseViewAin(); }

void RemoveADsViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  PayEventData pay;
  // A payload that is not a string, or does not parse as an order, is ignored and the view stays
  // as it is.
  if (data.kind() != engine::EventData::Kind::String || !pay.FromJsonOverwrite(data.AsString())) return;
  // Compares the kind and not the id, so the reward screen of the limited gift, which has a kind
  // of its own, does not close this offer.
  if (pay.shopVO.type != static_cast<int>(ProductType::REMOVEAD)) return;
  closeType = 2;
  CloseViewAin();
}

void RemoveADsViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(onComplete));
}

void RemoveADsViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(onComplete), true);
}

// Tells listeners that a home pop-up has gone, with the same event the limited gift sends.
void RemoveADsViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
