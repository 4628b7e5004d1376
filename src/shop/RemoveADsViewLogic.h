#pragma once
// The plain remove-ads offer (home pop-up 12): sells the catalogue's remove-ads product, shows how long
// it keeps adverts away, and closes itself when the reward screen of its own kind of product opens.
// Marks the day it opened, so the queue does not offer it again today.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class RemoveADsViewData : public Orv::ViewData {};

class RemoveADsViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Shop/RemoveADsView")

 public:
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  engine::Handle<engine::Transform> GrayBg, ContentBg, adIconNode;
  engine::Handle<engine::Text> TitleLb, tipsText, ContentLb, BtnText;
  engine::Handle<engine::Button> CloseBtn, ConfirmButton;
  std::shared_ptr<RemoveADsViewData> Data;
  std::optional<ShopVO> RemoveAdsProduct;
  // 1 closed by the player, 2 closed because the product was bought.
  int closeType = 1;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickBuyBtn();
  void OnClickCloseBtn();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnClickCloseBtn(); }
  void OnPurchaseComplete(int tag, const engine::EventData& data);

  // Empty for a product that is ad-free for ever (ad -1).
  static std::string DurationText(const ShopVO& product);      // the plain offer's "(30 days)"
  static std::string GiftDurationText(const ShopVO& product);  // the gift's "(30" + days word + ")"

  YELVO_FIELDS(RemoveADsViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleLb, CloseBtn, tipsText, ContentLb,
               ConfirmButton, BtnText, adIconNode)
};
