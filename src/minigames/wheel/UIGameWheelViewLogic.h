#pragma once
// The lucky wheel offered inside a level (layout "UIGameWheelView"), opened by the level screen's wheel
// button: one free spin over the in-level slots, then a claim, a raise or an unlock by video, or the slot's
// product for sale. The level takes no input while it is open; on closing it reports the visit, hands a
// won booster to the level, starts the cool-down of the next offer and gives the input back.
#include <vector>

#include "minigames/wheel/WheelViewLogic.h"

class UIGameWheelViewLogic : public WheelViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Wheel/UIGameWheelView")

  engine::Handle<engine::GameObject> GrayBack;  // the backdrop, carrying a UIParticleDepthObject
  engine::Handle<engine::GameObject> NormalRewardNode, ShopRewardNode, ShopDiscountNode, ShopCurrencyNode;
  engine::Handle<engine::Text> TitleText, ShopDiscountText, ShopCurrencyNum;
  engine::Handle<engine::Image> ShopCurrencyIcon;
  std::vector<engine::Handle<engine::GameObject>> ShopRewardItems;  // each: an image, a text below it

  void CloseView(bool isFromParent = false) override;
  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void initData() override;
  void LastRewardDeal() override {}
  void OnStopSpin() override;
  void onClickClose() override;
  void onClickSpin() override;
  void _InitToSpin() override;
  void onClickClaim() override;
  void onClickVideo() override;
  void RefreshSpinCondition() override {}
  void ShowRewardNode(bool show) override;
  void WheelEvent(int, int = 0, int = 0, const std::string& = "") override {}
  void OnClickVideoSpin() override;
  void OnClickShopItem();
  void OpenShopReward(int tag, const engine::EventData& data);
  void OnSucceeedBuyShop(int tag, const engine::EventData& data);

  YELVO_FIELDS(UIGameWheelViewLogic, WheelViewLogic, GrayBack, NormalRewardNode, ShopRewardNode, ShopDiscountNode,
               ShopCurrencyNode, TitleText, ShopDiscountText, ShopCurrencyNum, ShopCurrencyIcon, ShopRewardItems)

 protected:
  void BtnStateEntered(BtnState state) override;
  WheelViewClass ViewClass() const override { return WheelViewClass::UIGameWheelViewLogic; }
  const char* CloseClip() const override { return "GameWheelView_over"; }
  const char* VideoScene() const override { return "17"; }
  int GainSource() const override;
  const char* RewardCellPath() const override { return "NormalRewardNode/WheelItem"; }
  void AfterGrant() override;

 private:
  bool winding_ = false;  // the wind-up before the turn
  // The backdrop's particle depth rests while the reward pops up and comes back 1 s later.
  void PauseBackdropDepth();
};
