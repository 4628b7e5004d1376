#pragma once
// A page of the shop's banner: one offer of the banner list drawn on one of three backgrounds, the
// limited-time gift (type 1, the open ice-breaker gift with its count-down), the daily pack (type 7) or
// the month card (type 17). The month-card face follows the card's claim state (1 buy, 2 claim today's
// reward, 3 claimed) and every cell redraws on each MONTH_CARD_UPDATE_ITEM_SHOW. Its owner is the view
// whose list holds it (the shop, or the sign-in for MonthCardViewItemLogic): pictures load through it, a
// purchase names it, a limited-time offer that runs out rebuilds the shop's list, and the skin preview
// hides it while the chooser is up.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/ItemRewardVO.h"
#include "shop/ShopVO.h"
#include "ui/IListItem.h"

namespace Orv {
class BaseViewLogic;
}
class MonthCardItemData;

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

  // The three backgrounds: [0] limited-time gift, [1] daily pack, [2] month card.
  std::vector<engine::Handle<engine::GameObject>> bgNodeList;
  engine::Handle<engine::GameObject> curBgNode, rewardItemParentNode;
  // The month-card face.
  engine::Handle<engine::GameObject> discountSignNode, blueSignBg, redSignBg, everyDayRewardPanel, removeADsRewardNode,
      cosplayNode, buyBtn, receiveBtn, receivedBtn, monthCardNoBuyShowNode, monthCardReceiveShowNode;
  engine::Handle<engine::Image> monthCardBg, purchaseRewardImage, cosplayIconImage;
  engine::Handle<engine::Text> discountBlueText, discountRedText, everyDayRewardDesText, purchaseRewardNumText,
      purchaseRewardDesText, removeADsText, remainADsText, buyBtnText, receiveBtnText, receivedBtnText;
  // The limited-time and daily-pack faces.
  engine::Handle<engine::Text> LimitedTimePackTitleText, countDownTime, EveryDayPackTitleText, OnlyBuyOneText;
  engine::Handle<engine::Image> LimitedTimeNodeBg, LimitedTimeTitleBg, LimitedTimeRewardIcon;
  engine::Handle<engine::skeletal::SkeletonGraphic> dogBody, dogHand;

  // The claim state the month-card face shows (0 for the other faces).
  int cardState = 0;
  MonthCardItemData* monthCardItemData = nullptr;
  std::optional<ItemRewardVO> cosplayRewardVO;

  void Init() override;
  // Draws the cell for its product on the background of its type.
  virtual void UpdateView();
  // The price on the current background's "btnText".
  virtual void SetBtnStrShow();
  void OnClickBuyBtn();
  void OnClickReceiveBtn();
  // Previews the card's skin on its slot in the chooser (garden context); the owning view hides until
  // the chooser closes, and the shop banner stops turning meanwhile.
  void OnClickPreviewBtn();
  // The limited-time count-down; when the offer has run out the owning shop rebuilds its list.
  void RefreshCountDown();

  YELVO_FIELDS(MonthCardShopItemLogic, engine::Component, bgNodeList, discountSignNode, blueSignBg, redSignBg,
               everyDayRewardPanel, removeADsRewardNode, cosplayNode, buyBtn, receiveBtn, receivedBtn,
               monthCardNoBuyShowNode, monthCardReceiveShowNode, monthCardBg, purchaseRewardImage, cosplayIconImage,
               discountBlueText, discountRedText, everyDayRewardDesText, purchaseRewardNumText, purchaseRewardDesText,
               removeADsText, remainADsText, buyBtnText, receiveBtnText, receivedBtnText, LimitedTimePackTitleText,
               countDownTime, EveryDayPackTitleText, OnlyBuyOneText, LimitedTimeNodeBg, LimitedTimeTitleBg,
               LimitedTimeRewardIcon, dogBody, dogHand)

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual void SetRemoveAdsRewardShow();
  // The view that owns the cell: its list's owner, else the view it sits in.
  Orv::BaseViewLogic* OwnerView() const;

 private:
  // The claim state, the grade's look, the days left and the buttons of the month-card background.
  void UpdateMonthCardState();
  void UpdateLimitedTimeStyle();
  void UpdateDiscount();
  void UpdateRewards();
  void ListenTimer(bool on);
  void OnTimer(int tag, const engine::EventData& data);
  // A picture of the pack (at its native size unless told); false when the pack has none of that name.
  bool SetPicture(engine::Image* image, const std::string& name, bool nativeSize = true);
  bool listeningTimer_ = false;
  bool titleMoved_ = false;
  float titleBaseY_ = 0;
  std::unique_ptr<ResLoader> loader_;
};
