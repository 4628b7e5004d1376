#pragma once
// The limited remove-ads gift (home pop-up 42, or the tap on its home icon): sells the limited product
// with its coins and ad-free days while the gift's window runs, counts the window down every second and
// closes when it ends, or when the reward screen of a limited remove-ads product opens. Marks the day it
// opened.
#include <memory>
#include <optional>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class RemoveADsGiftViewData : public Orv::ViewData {};

class RemoveADsGiftViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Shop/RemoveADsGiftView")

 public:
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Text> lbTitle, lbCoinNum, lbAdsTime, lbBuy, lbCountDownTime;
  std::shared_ptr<RemoveADsGiftViewData> Data;
  std::optional<ShopVO> shopGift;
  int closeType = 1;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void InitData();
  // False when there is no product (the view is closing).
  bool InitView();
  void OnClickBuy();
  void OnClickClose();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickClose(); }
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  void OnUpdateTime(int tag, const engine::EventData& data);

  YELVO_FIELDS(RemoveADsGiftViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, lbTitle, lbCoinNum, lbAdsTime, lbBuy,
               lbCountDownTime)

 private:
  bool closing_ = false;
};
