#pragma once
// The ice-breaker offer pop-up: opening it opens the chain's next offer; it shows the running offer in
// its quality's looks (with the lightning picture when the rewards hold the lightning booster), its
// rewards, price, discount and count-down, buys it through the shop and closes it when its time ends.
// Opened by the in-level trigger (state 0, MESSAGE layer), the home icon (state 2) or the pop-up queue.
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class IceRewardItem;
class ItemVO;

class IceGiftViewData : public Orv::ViewData {
 public:
  int state = 0;
};

class IceGiftViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Activities/IceGiftView")

 public:
  static constexpr const char* kBeginClip = "IceGiftView_begin_ani";
  static constexpr const char* kIdleClip = "IceGiftView_idle_ani";
  static constexpr const char* kOverClip = "IceGiftView_over_ani";

  engine::Handle<engine::Transform> GrayBg, ContentBg, rewardContentGold, rewardContentItem;
  engine::Handle<engine::Image> TitleImage, CloseImage, IconImage, ImgDiscount;
  engine::Handle<engine::Text> TitleText, HightTitleText, TextBubble, TextDiscount, BuyText, TextOldPrice, countDownTimeText;
  engine::Handle<engine::GameObject> CloseBtn, rewardItemGo;
  std::shared_ptr<IceGiftViewData> Data;
  std::optional<ShopVO> giftData;
  int stateClose = 1;  // 1 closed, 2 bought, 3 purchase failed
  bool isNoticeNext = true;
  std::vector<engine::Handle<IceRewardItem>> rewardItems;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickBuyBtn();
  void OnCloseClick();
  // The back key closes it as the close button does.
  void BackKeyClose() override { OnCloseClick(); }
  void OnPurchaseComplete(int tag, const engine::EventData& data);
  void UpdateView();
  void UpdateCountTimeShow();
  void OnUpdateTimer(int tag, const engine::EventData& data);
  void GetRewardItem(engine::Transform* parent, const ItemVO& item, float scale);
  void EventDotMethod(int dotType);

  YELVO_FIELDS(IceGiftViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, rewardContentGold, rewardContentItem, TitleImage,
               CloseImage, IconImage, ImgDiscount, TitleText, HightTitleText, TextBubble, TextDiscount, BuyText, TextOldPrice,
               countDownTimeText, CloseBtn, rewardItemGo)

 private:
  void CloseAction();
  bool closing_ = false;
  bool listening_ = false;
};
