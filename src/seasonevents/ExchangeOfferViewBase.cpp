/*
 * Carries an offer pop-up from opening to its close report. Entering loads the product, fills the
 * view and only then subscribes to the timer and the purchase result. Expiry, the close button and
 * a purchase result all end in one latched close, and the exit reports how it ended. Derived views
 * supply the product, times, stage setter and hooks.
 */
#include "seasonevents/ExchangeOfferViewBase.h"

#include "activities/GiftViewSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "seasonevents/ExchangeModel.h"
#include "shop/OfferViewSupport.h"
#include "shop/PayEventData.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"
#include "seasonevents/NoviceExchangeViewLogic.h"

void ExchangeOfferViewBase::OnEnter() {
  viewState_ = ReadState();
  _initData();
  // Leaving here keeps listening_ false, so OnExit sends no close report and pops no bars for a
  // view that never pushed them.
  if (!OfferProduct()) return;
  _initView();
  ExchangeModel::EventDotMethod(0, viewState_, GiftType());
  AfterOpened();
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &ExchangeOfferViewBase::OnPurchaseComplete));
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &ExchangeOfferViewBase::OnUpdateTime));
  OfferViewSupport::PushBars(gameObject());
  listening_ = true;
}

void ExchangeOfferViewBase::_initData() {
  exchangeModel = ObjectManager::GetInstance().exchangeModel.get();
  exchangeShopVo = exchangeModel ? &exchangeModel->GetExchangeShopVo() : nullptr;
  // Runs before the product lookup, so whatever a derived view changes in the model here already
  // counts for Product.
  if (exchangeModel) BeforeProduct(*exchangeModel);
  const ShopVO* product = exchangeModel ? Product(*exchangeModel) : nullptr;
  if (!product) {
    OfferProduct().reset();
    // Set by hand because this path bypasses CloseOnce; it keeps the tick, buy and purchase
    // handlers from acting on a view without a product.
    closing_ = true;
    Orv::ViewManager::Instance().CloseView(&gameObject(), false);
    return;
  }
  // The view keeps its own copy, so later steps don't depend on the model's pointer.
  OfferProduct() = *product;
}

void ExchangeOfferViewBase::_initView() {
  InitView();
  UpdateCountTimeShow();
  const ShopVO& product = *OfferProduct();
  // The store's localized price wins; the catalogue price is the fallback when it is empty.
  if (engine::Text* t = BuyBtnText.Get()) t->text = product.localPrice.empty() ? product.price : product.localPrice;
  AfterPrice();
}

void ExchangeOfferViewBase::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey(TitleKey());
}

void ExchangeOfferViewBase::OnUpdateTime(int, const engine::EventData&) { UpdateCountTimeShow(); }

void ExchangeOfferViewBase::UpdateCountTimeShow() {
  // The closing_ test matters after a purchase: a tick during the exit animation could otherwise
  // overwrite stage 1 (bought) with 2 (expired).
  if (!exchangeModel || !exchangeShopVo || closing_) return;
  const INoviceExchangeVO* row = exchangeModel->GetExchangeConfig();
  if (!row) return;
  const int64_t remaining = StartTime(*exchangeShopVo) + Duration(*row) - Orv::TimeManager::GetTimeStamp(true);
  if (remaining >= 0) {
    if (engine::Text* t = countDownTimeText.Get()) t->text = TimeUtils::GetTimeFormat(remaining);
    return;
  }
  // The stage is stored before the close starts. The close goes through the virtual handler, so a
  // derived view's own close handling also runs on expiry.
  SetStage(*exchangeModel, 2);
  OnClickCloseBtn();
}

void ExchangeOfferViewBase::OnClickBuyBtn() {
  const std::optional<ShopVO>& product = OfferProduct();
  if (!product || closing_) return;
  // Only starts the purchase. The stage changes later, when OnPurchaseComplete receives the
  // result, so the view stays open until then.
  GiftViewSupport::BuyOffer(*product, GiftType());
  NoviceExchangeViewLogic::EventDotMethod(NoviceExchangeViewLogic::kGiftKind, 0, GiftNumber());
}

void ExchangeOfferViewBase::OnClickCloseBtn() { CloseOnce(); }

void ExchangeOfferViewBase::OnPurchaseComplete(int, const engine::EventData& data) {
  const std::optional<PayEventData> pay = GiftViewSupport::PurchaseResult(data);
  const std::optional<ShopVO>& product = OfferProduct();
  if (!pay || !product || closing_) return;
  const int id = pay->shopVO.id;
  const bool ios = SDKManager::Instance().platform == "ios";
  // For product 205, a result for 205 is accepted everywhere and one for 1205 only on iOS; results
  // for other products leave the view untouched.
  if (id != product->id && !(ios && id == product->id + 1000)) return;
  if (pay->isSuccess) {
    if (exchangeModel) SetStage(*exchangeModel, 1);
    // Must be set before CloseOnce, since OnExit sends this value as the type of the close report.
    stateClose = 2;
    ExchangeModel::EventDotMethod(4, viewState_, GiftType());
  } else {
    stateClose = 3;
    ExchangeModel::EventDotMethod(5, viewState_, GiftType());
  }
  // AfterPurchase sees the view before this handler closes it; AfterPurchaseClose runs once the
  // close has been requested, not necessarily after the exit animation has finished.
  AfterPurchase();
  CloseOnce();
  AfterPurchaseClose();
}

void ExchangeOfferViewBase::CloseOnce() {
  // The first close wins, so a back key pressed during the exit animation starts no second one.
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

void ExchangeOfferViewBase::OnExit() {
  // Undoes exactly what a completed OnEnter set up, and clearing the flag keeps a repeated exit
  // from reporting or popping the bars twice.
  if (listening_) {
    ExchangeModel::EventDotMethod(stateClose, viewState_, GiftType());
    RemoveEventListener(UserEventType::OPEN_RECEIVE_REWARD);
    RemoveEventListener(UserEventType::UPDATE_TIMER);
    OfferViewSupport::PopBars(gameObject());
    listening_ = false;
  }
  Orv::BaseViewLogic::OnExit();
}

void ExchangeOfferViewBase::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(onComplete));
}

void ExchangeOfferViewBase::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(onComplete), true);
}

void ExchangeOfferViewBase::CloseCountCallBack() {
  // Announces the close to the main pop-up flow unless the derived view holds it back through
  // PopNext.
  if (PopNext()) Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
