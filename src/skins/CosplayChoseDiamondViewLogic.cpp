/*
 * Shows one diamond pack for sale, starts its purchase and closes itself. OnEnter takes the
 * current product from the model, fills in the rewards and the price, and then listens for the
 * timer tick and for purchase results. The buy button hands the pack to the shop and leaves the
 * pop-up open; the result arrives later as an event and ends in Finish, as do the close button and
 * an opening without a model or a product. OnExit takes back what OnEnter registered and makes the
 * opener visible again.
 */
#include "skins/CosplayChoseDiamondViewLogic.h"

#include "activities/CommonGiftAwardItemLogic.h"
#include "activities/GiftViewSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/text/Strings.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "shop/PayEventData.h"
#include "shop/ShopDataMode.h"
#include "skins/CosplayChooseDiamondModel.h"
#include "ui/GlimmerixUITools.h"

const std::vector<TopUIInfoType> CosplayChoseDiamondViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> CosplayChoseDiamondViewLogic::topUIInfoTypeData = {{TopUIInfoType::COIN, 0},
                                                                                                    {TopUIInfoType::MONEY, 0}};

void CosplayChoseDiamondViewLogic::OnEnter() {
  Data = GetViewData<CosplayChoseDiamondViewData>();
  if (!Data) Data = std::make_shared<CosplayChoseDiamondViewData>();
  dataModel = ObjectManager::GetInstance().cosplayChooseDiamondModel.get();
  if (!dataModel) {
    // Leaving here, or below for want of a product, happens before the top and main bars are
    // pushed, so entered_ stays false and OnExit pops nothing.
    Finish();
    return;
  }
  AnalyticInit::OnEvent("g_cosplayDiamondGift", R"({"g_cosplayDiamondGift_open":1})");
  const ShopVO* product = dataModel->GetCurDinmondProduct();
  if (!product) {
    Finish();
    return;
  }
  // The pack is copied, so the price on the button, the purchase and the check of the result refer
  // to the same product even if the model moves on to another.
  productInfo = *product;
  GiftViewSupport::FillRewardRows(productInfo->getRewardList(),
                                  {TwoRowRewardNode.Get(), OneRowRewardNode.Get(), rewardListCoin.Get(), rewardListProp.Get(),
                                   rewardListOneCoin.Get(), rewardListOneProp.Get()},
                                  rewardItem.Get(), this);
  if (engine::Text* t = BuyText.Get()) t->set_text(OfferViewSupport::PriceText(*productInfo));
  // A discount below 1 hides the discount sign, so a pack without one does not show a 0.
  if (productInfo->discount < 1) {
    if (engine::Image* tag = discountSignBg.Get()) tag->gameObject().SetActive(false);
  } else {
    if (engine::Text* t = discountText.Get()) t->set_text(std::to_string(productInfo->discount));
    LocalizedLang::SetUITextLocalization(Offtext.Get(), "Shop_Off");
  }
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &CosplayChoseDiamondViewLogic::OnUpdateTime));
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &CosplayChoseDiamondViewLogic::OnPurchaseComplete));
  UpdateCountTimeShow();
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  engine::EventData::List added;
  // The pairs travel as small lists, type first and state second: COIN goes out as its enum number
  // followed by 0.
  for (const auto& [type, state] : topUIInfoTypeData) added.push_back(engine::EventData::List{static_cast<int>(type), state});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  entered_ = true;
}

void CosplayChoseDiamondViewLogic::UpdateCountTimeShow() {
  const int64_t left = dataModel ? dataModel->GetCountDownTime() : 0;
  // At zero the listener is dropped and the label keeps its last text; the pop-up itself stays
  // open.
  if (left <= 0) {
    RemoveEventListener(UserEventType::UPDATE_TIMER);
    return;
  }
  if (engine::Text* label = countDownTimeText.Get()) label->set_text(GiftViewSupport::CountDownText(left));
}

void CosplayChoseDiamondViewLogic::OnUpdateTime(int, const engine::EventData&) { UpdateCountTimeShow(); }

void CosplayChoseDiamondViewLogic::OnClickBuyBtn() {
  if (!productInfo || closing_) return;
  if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->PurchaseProduct(*productInfo);
  AnalyticInit::OnEvent("g_cosplayDiamondGift", R"({"g_cosplayDiamondGift_buy":1})");
}

void CosplayChoseDiamondViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  if (closing_) return;
  const std::optional<PayEventData> pay = GiftViewSupport::PurchaseResult(data);
  // A result for another product (bought in a shop behind, or replayed) leaves the offer as it is.
  if (!pay || !productInfo || pay->shopVO.id != productInfo->id) return;
  // The model's activity data is cleared on success alone, but a failed payment for this pack
  // closes the pop-up as well.
  if (pay->isSuccess && dataModel) dataModel->ClearOldActivityData();
  Finish();
}

void CosplayChoseDiamondViewLogic::OnClickCloseBtn() { Finish(); }

void CosplayChoseDiamondViewLogic::Finish() {
  // closing_ lets the close run once, though the close button and a purchase result may both ask
  // for it; the buy button and later results test it too.
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

void CosplayChoseDiamondViewLogic::OnExit() {
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
  if (entered_) {
    TopUIViewLogic::PopSub(&gameObject());
    MainUIViewLogic::PopSub(&gameObject());
  }
  // The chooser hides itself before it opens this pop-up, so it has to be shown again here; an
  // opening without an opener leaves the handle empty.
  if (Data)
    if (Orv::BaseViewLogic* from = Data->fromViewLogic.Get()) from->SetViewVisible(true);
  AnalyticInit::OnEvent("g_cosplayDiamondGift", R"({"g_cosplayDiamondGift_close":1})");
  Orv::BaseViewLogic::OnExit();
}

void CosplayChoseDiamondViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(TitleLb.Get(), "Pack_Diamond");
}

void CosplayChoseDiamondViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(onComplete));
}

void CosplayChoseDiamondViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(onComplete), true);
}

void CosplayChoseDiamondViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
