/*
 * Runs the strategy gift pop-up from opening to closing. OnEnter takes the offer's model and
 * product, paints the board from them, and only then subscribes to the timer and purchase events
 * and pushes the bars. Buying hands the product to the shared gift code; the result comes back as
 * an event and ends in Finish, as the close button does. closing_ lets that ending happen once,
 * and barsPushed_ tells OnExit whether entering got far enough to need undoing.
 */
#include "activities/CommonStrategyGiftViewLogic.h"

#include "activities/CommonActivityGiftBaseModel.h"
#include "activities/FurnitureGiftViewLogic.h"
#include "activities/GiftViewSupport.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "ui/ViewManager.h"

void CommonStrategyGiftViewLogic::OnEnter() {
  Data = GetViewData<CommonStrategyGiftViewData>();
  if (!Data) Data = std::make_shared<CommonStrategyGiftViewData>();
  if (!Data->dataModel) {
    Finish();
    return;
  }
  _initData();
  if (!productInfo) {
    Finish();
    return;
  }
  _initIconImageShow();
  _initRewardItemShow();
  _initDiscountShow();
  if (engine::Text* t = BuyBtnLab.Get()) t->text = OfferViewSupport::PriceText(*productInfo);
  _setLbString();
  UpdateCountTimeShow();
  // imgTypeIdx counts from 1 and the array from 0, so the gem offer's 2 lights element 1 and
  // switches the others off.
  for (size_t i = 0; i < BoxEffectArr.size(); ++i)
    if (engine::GameObject* effect = BoxEffectArr[i].Get()) effect->SetActive(static_cast<int>(i) + 1 == imgTypeIdx);
  FurnitureGiftViewLogic::EventDotMethod(0, Data->state, giftType);
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &CommonStrategyGiftViewLogic::OnUpdateTimer));
  AddEventListener(UserEventType::OPEN_RECEIVE_REWARD, engine::Bind(this, &CommonStrategyGiftViewLogic::OnPurchaseComplete));
  OfferViewSupport::PushBars(gameObject());
  barsPushed_ = true;
}

// A type other than 1020 and 1021 keeps the member defaults: title key Pack_Coin, image set 1 and
// gift number 1. An empty productInfo makes OnEnter close the view before anything is painted.
void CommonStrategyGiftViewLogic::_initData() {
  dataModel = Data->dataModel;
  activityType = GiftViewSupport::TypeNumber(dataModel->activityTypeId);
  if (activityType == 1020) {
    TitleKey = "limited_diamond_gift";
    imgTypeIdx = 2;
    giftType = 14;
  } else if (activityType == 1021) {
    TitleKey = "limited_coin_gift";
    imgTypeIdx = 1;
    giftType = 13;
  }
  productInfo = GiftViewSupport::ProductAsSold(dataModel);
}

// Set 1 is left as the prefab has it, so only set 2 loads sprites, for example
// "ui_strategy_gift_bg2". Both top corners share one sprite name.
void CommonStrategyGiftViewLogic::_initIconImageShow() {
  if (imgTypeIdx == 1) return;
  const std::string n = std::to_string(imgTypeIdx);
  GiftViewSupport::SetSprite(this, ImgBoardContent.Get(), "ui_strategy_gift_bg" + n);
  GiftViewSupport::SetSprite(this, ImgBoardSideLeft.Get(), "ui_strategy_gift_left" + n);
  GiftViewSupport::SetSprite(this, ImgBoardSideRight.Get(), "ui_strategy_gift_right" + n);
  GiftViewSupport::SetSprite(this, ImgBoardSideTopLeft.Get(), "ui_strategy_gift_top" + n);
  GiftViewSupport::SetSprite(this, ImgBoardSideTopRight.Get(), "ui_strategy_gift_top" + n);
  GiftViewSupport::SetSprite(this, ImgDiscountBg.Get(), "ui_strategy_gift_discount" + n);
  GiftViewSupport::SetSprite(this, CloseBtn.Get(), "ui_strategy_gift_close" + n);
}

// Only the first reward counts. Item 1001 or 1004 selects a sprite; an empty list or another id
// hides both the icon and the number, so that no placeholder from the prefab shows.
void CommonStrategyGiftViewLogic::_initRewardItemShow() {
  const std::vector<ItemVO>& rewards = productInfo->getRewardList();
  const ItemVO* first = rewards.empty() ? nullptr : &rewards.front();
  const char* sprite = !first ? nullptr : first->id == 1001 ? "common_gold_small_new" : first->id == 1004 ? "ui_commo_small_diamond" : nullptr;
  if (!sprite) {
    if (engine::Image* icon = ImgRewardIcon.Get()) icon->gameObject().SetActive(false);
    if (engine::Text* t = LabRewardNum.Get()) t->gameObject().SetActive(false);
    return;
  }
  GiftViewSupport::SetSprite(this, ImgRewardIcon.Get(), sprite);
  if (engine::Text* t = LabRewardNum.Get()) t->text = std::to_string(first->num);
}

// A discount below 1 means none: the badge image is switched off and its label is not written.
void CommonStrategyGiftViewLogic::_initDiscountShow() {
  if (productInfo->discount < 1) {
    if (engine::Image* bg = ImgDiscountBg.Get()) bg->gameObject().SetActive(false);
    return;
  }
  if (engine::Text* t = LabDiscount.Get()) t->text = GiftViewSupport::DiscountText(productInfo->discount);
}

void CommonStrategyGiftViewLogic::_setLbString() {
  if (engine::Text* t = LabTitle.Get()) t->text = LocalizedLang::GetUIValueByKey(TitleKey);
}

void CommonStrategyGiftViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = LabBubble.Get()) t->text = LocalizedLang::GetUIValueByKey("gift_bubble");
}

void CommonStrategyGiftViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateCountTimeShow(); }

// Without a text from OfferCountDown the label keeps what it showed last.
void CommonStrategyGiftViewLogic::UpdateCountTimeShow() {
  if (auto text = GiftViewSupport::OfferCountDown(dataModel))
    if (engine::Text* t = CountDownTimeText.Get()) t->text = *text;
}

// The closing_ test keeps a tap during the leaving clip from starting a purchase.
void CommonStrategyGiftViewLogic::OnClickBuyBtn() {
  if (productInfo && !closing_) GiftViewSupport::BuyOffer(*productInfo, giftType);
}

void CommonStrategyGiftViewLogic::OnClickCloseBtn() { Finish(); }

// A settled value of 0 leaves the view open and listening. Any other value becomes stateClose,
// which OnExit hands to LeaveOffer, so it must be stored before Finish.
void CommonStrategyGiftViewLogic::OnPurchaseComplete(int, const engine::EventData& data) {
  if (closing_) return;
  const int settled = GiftViewSupport::SettleOfferPurchase(data, productInfo ? &*productInfo : nullptr, dataModel, Data->state, giftType);
  if (settled == 0) return;
  stateClose = settled;
  Finish();
}

// The flag is set before the close starts, so a close tap and a purchase result that arrive
// together run the leaving step once.
void CommonStrategyGiftViewLogic::Finish() {
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

// LeaveOffer runs only for a view that pushed its bars; one that gave up early in OnEnter skips
// it. Clearing the flag keeps a repeated exit from doing it twice.
void CommonStrategyGiftViewLogic::OnExit() {
  if (barsPushed_) GiftViewSupport::LeaveOffer(*this, stateClose, Data ? Data->state : 0, giftType);
  barsPushed_ = false;
  Orv::BaseViewLogic::OnExit();
}

// The touch mask stays up for the whole opening clip, and done lifts it last, after the idle clip
// has started and onComplete has run. Each path must therefore reach done, or the mask would stay
// up.
void CommonStrategyGiftViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  const float length = GiftViewSupport::ClipLength(gameObject(), kBeginClip);
  auto done = [this, onComplete] {
    GiftViewSupport::PlayClip(gameObject(), kIdleClip);
    if (onComplete) onComplete();
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  };
  // A missing clip completes its step at once.
  if (length < 0) {
    done();
    return;
  }
  GiftViewSupport::PlayClip(gameObject(), kBeginClip);
  OfferViewSupport::After(*this, length, "CommonStrategyGiftView.Entered", done);
}

// onComplete has to run with or without the clip, since the caller waits for it; a negative length
// means there is no clip to wait for.
void CommonStrategyGiftViewLogic::ExitAnimation(engine::Action onComplete) {
  const float length = GiftViewSupport::ClipLength(gameObject(), kOverClip);
  if (length < 0) {
    if (onComplete) onComplete();
    return;
  }
  GiftViewSupport::PlayClip(gameObject(), kOverClip);
  OfferViewSupport::After(*this, length, "CommonStrategyGiftView.Left", [onComplete] {
    if (onComplete) onComplete();
  });
}

void CommonStrategyGiftViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
