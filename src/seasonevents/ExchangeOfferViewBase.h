#pragma once
// What the exchange event's three offer pop-ups share (furniture, double collect, leaf gift): the
// offer's product from the exchange row, its count-down from the offer's start (expired at the first
// tick below 0: stage 2 and the view closes), the price, buying through the shop, the purchase result
// raised with OPEN_RECEIVE_REWARD for the offer's own product (on iOS also its id + 1000), the close
// report of how it ended ("g_gift_close" 0, 2 bought, 1 failed) and the standard pop-up animations.
// A view whose product is missing closes at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class ExchangeModel;
class INoviceExchangeVO;
class NoviceExchangeShopVO;

class ExchangeOfferViewBase : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  engine::Handle<engine::Transform> ContentBg, GrayBg;
  engine::Handle<engine::Text> TitleText, countDownTimeText, BuyBtnText;
  ExchangeModel* exchangeModel = nullptr;
  NoviceExchangeShopVO* exchangeShopVo = nullptr;
  int stateClose = 1;  // 1 plain close, 2 after a purchase, 3 after a failed one

  void OnEnter() override;
  void _initData();
  void _initView();
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  void OnUpdateTime(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  void OnClickBuyBtn();
  virtual void OnClickCloseBtn();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickCloseBtn(); }
  int ViewState() const { return viewState_; }

  YELVO_FIELDS(ExchangeOfferViewBase, Orv::BaseViewLogic, ContentBg, GrayBg, TitleText, countDownTimeText, BuyBtnText)

 protected:
  // The member's differences.
  virtual int GiftType() const = 0;    // 18, 19, 20 in "g_gift_*"
  virtual int GiftNumber() const = 0;  // 1, 2, 3 in "g_ExchangeSkin"
  virtual const ShopVO* Product(ExchangeModel& model) const = 0;
  // The member's own product field (furniturePro, doubleLeafVo, leafGiftVo), none when the catalogue lacks it.
  virtual std::optional<ShopVO>& OfferProduct() = 0;
  virtual int64_t StartTime(const NoviceExchangeShopVO& shop) const = 0;
  virtual int64_t Duration(const INoviceExchangeVO& row) const = 0;
  virtual void SetStage(ExchangeModel& model, int stage) const = 0;
  virtual std::string TitleKey() const = 0;
  virtual int ReadState() = 0;  // the opening state from the view data
  virtual void BeforeProduct(ExchangeModel&) {}
  virtual void InitView() {}   // before the count-down and the price (the furniture view's skin list)
  virtual void AfterPrice() {}  // after the price (the leaf view's amount)
  virtual void AfterOpened() {}
  virtual void AfterPurchase() {}
  virtual void AfterPurchaseClose() {}
  virtual bool PopNext() const { return true; }
  // Closes with the exit animation, once.
  void CloseOnce();
  bool closing_ = false;

 private:
  bool listening_ = false;
  int viewState_ = 0;
};
