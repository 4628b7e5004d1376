#pragma once
// The diamond gift pop-up of the skin chooser: the offered pack's rewards in one or two rows, its price,
// discount and the offer's count-down, and its purchase. It acts only on the purchase result of its own
// product; the chooser it was opened from is shown again when it exits. A counted pop-up.
#include <memory>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class CosplayChooseDiamondModel;

class CosplayChoseDiamondViewData : public Orv::ViewData {
 public:
  engine::Handle<Orv::BaseViewLogic> fromViewLogic;
};

class CosplayChoseDiamondViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation,
                                     public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Skins/CosplayChoseDiamondView")

  // The top-bar items while the gift is open, and the add-button states sent with them.
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Transform> ContentBg;
  engine::Handle<engine::Text> TitleLb;
  engine::Handle<engine::Image> discountSignBg;
  engine::Handle<engine::Text> discountText, Offtext, BuyText, countDownTimeText;
  engine::Handle<engine::GameObject> TwoRowRewardNode;
  engine::Handle<engine::Transform> rewardListCoin, rewardListProp;
  engine::Handle<engine::GameObject> OneRowRewardNode;
  engine::Handle<engine::Transform> rewardListOneProp, rewardListOneCoin;
  engine::Handle<engine::GameObject> rewardItem;
  std::shared_ptr<CosplayChoseDiamondViewData> Data;
  CosplayChooseDiamondModel* dataModel = nullptr;
  std::optional<ShopVO> productInfo;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickBuyBtn();
  void OnClickCloseBtn();
  void OnUpdateTime(int tag, const engine::EventData& data);
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  YELVO_FIELDS(CosplayChoseDiamondViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleLb, discountSignBg,
               discountText, Offtext, BuyText, countDownTimeText, TwoRowRewardNode, rewardListCoin, rewardListProp,
               OneRowRewardNode, rewardListOneProp, rewardListOneCoin, rewardItem)

 private:
  void Finish();
  bool entered_ = false;
  bool closing_ = false;
};
