#pragma once
// The pop-up after a live month-card purchase: what the purchase gave (its items, the ad-free days, the
// card's skin) and the first day's reward. Its opening grants the first day's reward (when asked) and
// the skin, before the player sees anything; its close button leads to the skin's slot in the town and
// closes the view the card was bought from.
#include <memory>
#include <optional>

#include "home/ItemRewardVO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/MonthCardReceiveRewardsViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class MonthCardReceiveRewardsViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Shop/MonthCardReceiveRewardsView")

 public:
  engine::Handle<engine::GameObject> purchaseRewardPanel, dailyRewardPanel, removeAdsNode, cosplayNode;
  engine::Handle<engine::Text> titleText, purchaseTitleText, dailyTitleText, removeAdsText, closeText;
  engine::Handle<engine::Image> cosplayIconImage;

  std::shared_ptr<MonthCardReceiveRewardsViewData> Data;
  std::optional<ItemRewardVO> cosplayItemVO;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void CloseCountCallBack() override;
  void OnClickCloseBtn();

  YELVO_FIELDS(MonthCardReceiveRewardsViewLogic, Orv::BaseViewLogic, purchaseRewardPanel, dailyRewardPanel,
               removeAdsNode, cosplayNode, titleText, purchaseTitleText, dailyTitleText, removeAdsText, closeText,
               cosplayIconImage)

 private:
  void ShowPurchasePanel();
  void ShowDailyPanel();
  bool closed_ = false;
};
