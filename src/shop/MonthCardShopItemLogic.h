#pragma once
// A page of the shop's banner: one offer of the banner list, with its limited-time face (the open
// ice-breaker gift with its count-down), its daily-pack face or its month-card face; its buy button buys
// the offer. The month-card face follows the card's claim state (1 buy, 2 claim today's reward, 3
// claimed) and redraws on every MONTH_CARD_UPDATE_ITEM_SHOW. Its owner is the view whose list holds it
// (the shop, or the sign-in for MonthCardViewItemLogic): pictures load through it, a purchase names it,
// and the skin preview hides it while the chooser is up.
#include <memory>
#include <optional>
#include <string>

#include "boot/res/ResLoader.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/ItemRewardVO.h"
#include "shop/ShopVO.h"
#include "ui/IListItem.h"

namespace Orv {
class BaseViewLogic;
}

class MonthCardShopItemLogic : public engine::Component,
                               public Orv::IListItem<ShopVO, engine::Handle<Orv::BaseViewLogic>> {
 public:
  // A grade's look: the sign and tag text, the outline colour of the card's texts, the background and
  // coin heap pictures and the daily panel's height.
  struct GradeStyle {
    bool sign;
    bool redSign;
    const char* tagKey;
    engine::Color outline;
    const char* background;
    const char* coinHeap;
    float dailyPanelY;
  };
  static const GradeStyle& StyleOf(int grade);

  engine::Handle<engine::GameObject> limitedTimeFace, dailyPackFace;
  engine::Handle<engine::Text> titleText, priceText, countDownText, discountText;
  engine::Handle<engine::Image> rewardIcon;
  // The month-card face.
  engine::Handle<engine::GameObject> monthCardFace, discountSignNode, blueSignBg, redSignBg, everyDayRewardPanel,
      removeADsRewardNode, cosplayNode, buyBtn, receiveBtn, receivedBtn, monthCardNoBuyShowNode,
      monthCardReceiveShowNode;
  engine::Handle<engine::Image> monthCardBg, purchaseRewardImage, cosplayIconImage;
  engine::Handle<engine::Text> discountBlueText, discountRedText, everyDayRewardDesText, purchaseRewardNumText,
      purchaseRewardDesText, removeADsText, remainADsText, buyBtnText, receiveBtnText, receivedBtnText;

  // The claim state the month-card face shows (0 for the other faces).
  int cardState = 0;
  std::optional<ItemRewardVO> cosplayRewardVO;

  void Init() override;
  // Draws the cell for its product: the limited-time, daily-pack or month-card face.
  virtual void UpdateView();
  void OnClickBuyBtn();
  void OnClickReceiveBtn();
  // Previews the card's skin on its slot in the chooser (garden context); the owning view hides until
  // the chooser closes, and the shop banner stops turning meanwhile.
  void OnClickPreviewBtn();
  void RefreshCountDown();

  YELVO_FIELDS(MonthCardShopItemLogic, engine::Component, limitedTimeFace, dailyPackFace, titleText, priceText,
               countDownText, discountText, rewardIcon, monthCardFace, discountSignNode, blueSignBg, redSignBg,
               everyDayRewardPanel, removeADsRewardNode, cosplayNode, buyBtn, receiveBtn, receivedBtn,
               monthCardNoBuyShowNode, monthCardReceiveShowNode, monthCardBg, purchaseRewardImage, cosplayIconImage,
               discountBlueText, discountRedText, everyDayRewardDesText, purchaseRewardNumText, purchaseRewardDesText,
               removeADsText, remainADsText, buyBtnText, receiveBtnText, receivedBtnText)

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 protected:
  // The month-card face for the card's claim state.
  void UpdateMonthCardView();
  virtual void SetRemoveAdsRewardShow();
  // The view that owns the cell: its list's owner, else the view it sits in.
  Orv::BaseViewLogic* OwnerView() const;

 private:
  engine::GameObject* RewardParent() const;
  // A picture of the pack (at its native size unless told); false when the pack has none of that name.
  bool SetPicture(engine::Image* image, const std::string& name, bool nativeSize = true);
  float tick_ = 0;
  std::unique_ptr<ResLoader> loader_;
};
