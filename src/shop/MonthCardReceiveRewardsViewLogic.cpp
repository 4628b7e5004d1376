/*
 * Grants and shows what a live month-card purchase gave. Opening picks the skin, makes the grants
 * and then fills the panels, so a missing panel or picture does not hold back a reward. The skin
 * chosen at opening is kept in cosplayItemVO, which the purchase panel and the close button both
 * read.
 */
#include "shop/MonthCardReceiveRewardsViewLogic.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "player/LocalizedLang.h"
#include "shop/MonthCardModel.h"
#include "shop/ShopItemLogic.h"
#include "shop/UserADDataModel.h"
#include "town/TownSlotManager.h"

namespace {

void MonthCardReceiveShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

// Shows the reward node of each item under `panel` with "x" and its amount; the others stay hidden.
void MonthCardReceiveItems(engine::GameObject* panel, const std::vector<ItemVO>& items) {
  if (!panel) return;
  // These known nodes are hidden first, so that one without an item in the list does not show the
  // layout's own content.
  for (int id : {1001, 1004, 2001, 2002, 2003})
    if (engine::GameObject* n = ShopItemLogic::GetRewardItemNodeByItemId(panel, id)) n->SetActive(false);
  for (const ItemVO& item : items) {
    engine::GameObject* n = ShopItemLogic::GetRewardItemNodeByItemId(panel, item.id);
    // An item whose node the panel lacks is left out of the display; the others are still shown.
    if (!n) continue;
    n->SetActive(true);
    if (engine::Transform* t = n->transform().Find("rewardNumText"))
      if (auto* text = t->GetComponent<engine::Text>()) text->text = "x" + engine::NumberFormat::ToString(item.num);
  }
}

}  // namespace

void MonthCardReceiveRewardsViewLogic::OnEnter() {
  Data = GetViewData<MonthCardReceiveRewardsViewData>();
  // Without view data an empty record stands in, so the code below can read Data without a check.
  if (!Data) Data = std::make_shared<MonthCardReceiveRewardsViewData>();
  // Chosen once, before the grant: asking again afterwards could skip the skin just given and name
  // another or none.
  cosplayItemVO = MonthCardModel::FirstNotOwnedSkin(Data->shopInfo);
  if (Data->dailyReward) MonthCardModel::GrantDailyRewards(Data->shopInfo);
  if (cosplayItemVO) TownSlotManager::Instance().CreaetCmdAnimAndSaveCosplay(cosplayItemVO->id, cosplayItemVO->itemValue, true);
  MonthCardReceiveShow(purchaseRewardPanel, false);
  MonthCardReceiveShow(dailyRewardPanel, false);
  // A product id of 0 means there is no product to show, and both panels stay hidden.
  if (Data->shopInfo.id == 0) return;
  if (Data->purchaseReward) ShowPurchasePanel();
  if (Data->dailyReward) ShowDailyPanel();
}

void MonthCardReceiveRewardsViewLogic::ShowPurchasePanel() {
  engine::GameObject* panel = purchaseRewardPanel.Get();
  if (!panel) return;
  panel->SetActive(true);
  const ShopVO& product = Data->shopInfo;
  MonthCardReceiveItems(panel, product.getRewardList());
  const UserADDataModel* ads = ObjectManager::GetInstance().userADDataModel.get();
  const bool foreverAdFree = ads && ads->IsPerpetualADRemoved();
  // Ad-free time is in seconds, with -1 as a case of its own that has no day count. A player who
  // is already ad-free for good does not see the node.
  MonthCardReceiveShow(removeAdsNode, !foreverAdFree && (product.ad > 0 || product.ad == -1));
  if (engine::Text* t = removeAdsText.Get()) {
    t->gameObject().SetActive(product.ad != -1);
    // Whole days: 604800 seconds are shown as 7.
    t->text = "<size=36>" + engine::NumberFormat::ToString(product.ad / 86400) + "</size><size=28>" +
              LocalizedLang::GetUIValueByKey(std::string("gift_days")) + "</size>";
  }
  MonthCardReceiveShow(cosplayNode, false);
  if (!cosplayItemVO) return;
  const std::string name =
      StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(cosplayItemVO->id, cosplayItemVO->itemValue).value_or("");
  engine::Image* icon = cosplayIconImage.Get();
  const engine::Sprite* s = icon && !name.empty() ? Load<engine::Sprite>(name) : nullptr;
  // The node was hidden above, so a skin without a file name or sprite shows no empty frame.
  if (!s) return;
  MonthCardReceiveShow(cosplayNode, true);
  icon->sprite = *s;
  // Must come before the size is read below, which would otherwise be that of the layout and not
  // of the new sprite.
  icon->SetNativeSize();
  // The skin's picture fits its frame.
  if (engine::RectTransform* r = icon->rectTransform(); r && r->sizeDelta().x > 0) {
    const float big = std::max(r->sizeDelta().x, r->sizeDelta().y);
    // The longer side is brought to 150 and the shape kept: 300 by 200 is scaled by 0.5 to 150 by
    // 100. Smaller pictures are not enlarged.
    if (big > 150) icon->transform().set_localScale({150 / big, 150 / big, 1});
  }
}

void MonthCardReceiveRewardsViewLogic::ShowDailyPanel() {
  engine::GameObject* panel = dailyRewardPanel.Get();
  if (!panel) return;
  panel->SetActive(true);
  const std::vector<ItemVO>& daily = Data->shopInfo.getDailyRewardList();
  // With no purchase panel above it, the daily panel moves up by 100 and its icons with ids below
  // 2000 go to full scale. The shift adds to the current position, so a second call would move it
  // again.
  if (!Data->purchaseReward) {
    engine::Vector3 p = panel->transform().localPosition();
    p.y += 100;
    panel->transform().set_localPosition(p);
    for (const ItemVO& item : daily)
      if (item.id < 2000)
        if (engine::GameObject* n = ShopItemLogic::GetRewardItemNodeByItemId(panel, item.id))
          if (engine::Transform* img = n->transform().Find("icon")) img->set_localScale(engine::Vector3::one());
  }
  MonthCardReceiveItems(panel, daily);
}

// The ad-free text is not set here; ShowPurchasePanel builds it from the product's days.
void MonthCardReceiveRewardsViewLogic::SetLocalization(int, const engine::EventData&) {
  auto set = [](const engine::Handle<engine::Text>& h, const char* key) {
    if (engine::Text* t = h.Get()) t->text = LocalizedLang::GetUIValueByKey(std::string(key));
  };
  set(titleText, "MonthlyCard_Title");
  set(purchaseTitleText, "MonthlyCard_Content1");
  set(dailyTitleText, "MonthlyCard_Content3");
  set(closeText, "MonthlyCard_Close");
}

void MonthCardReceiveRewardsViewLogic::OnClickCloseBtn() {
  // A second press must not start the town switch again.
  if (closed_) return;
  closed_ = true;
  if (cosplayItemVO) {
    const int slot = cosplayItemVO->id;
    const engine::Handle<Orv::BaseViewLogic> from = Data ? Data->fromViewLogic : engine::Handle<Orv::BaseViewLogic>{};
    // The callback may run after this view has closed, so it captures copies of the slot and the
    // handle, not this view. The handle is looked up at that moment, and a buying view that is
    // already gone is skipped.
    TownSlotManager::Instance().GoSwitchTownMapBySlotID(slot, [slot, from](bool) {
      TownSlotManager& slots = TownSlotManager::Instance();
      slots.FocusToSlotById(slot, {}, false, false, 0);
      slots.PlaySlotAllCmd(slot, {});
      if (Orv::BaseViewLogic* view = from.Get()) view->CloseView();
    });
  }
  // Runs with or without a skin; without one the view the card was bought from stays open.
  CloseView();
}

void MonthCardReceiveRewardsViewLogic::OnExit() {
  // The purchase changed the card's state, so the card cells are told to redraw, whichever way
  // this view was closed.
  DispatchEvent(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW);
  Orv::BaseViewLogic::OnExit();
}

void MonthCardReceiveRewardsViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
