/*
 * Binds the shop's C++ classes to string names when RegisterShop runs. Each class goes in through
 * RegisterView or engine::RegisterComponent, and the chained Method calls attach click handlers
 * under names of their own. The strings are separate from the C++ identifiers: renaming a class or
 * method in code leaves its registered name as it was, and whatever looks it up by the old string
 * keeps working only while that string stays.
 */
#include "shop/RegisterShop.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/FirstPotCoinView.h"
#include "shop/MonthCardReceiveRewardsViewLogic.h"
#include "shop/MonthCardShopItemLogic.h"
#include "shop/MonthCardViewItemLogic.h"
#include "shop/NoAdsLimitedGiftIconLogic.h"
#include "shop/PiggyBankHelpViewLogic.h"
#include "shop/PiggyBankIconUIViewLogic.h"
#include "shop/PiggyBankSettlementViewLogic.h"
#include "shop/PiggyBankShowViewLogic.h"
#include "shop/RemoveADsGiftViewLogic.h"
#include "shop/RemoveADsViewLogic.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterShop() {
  RegisterView<ShopViewLogic>("ShopViewLogic");
  // The handler names are matched as text, so odd spellings such as OnClickreStoreBtn are part of
  // the contract and have to be kept exactly.
  engine::RegisterComponent<ShopItemLogic>("ShopItemLogic")
      .Method("OnClickBuyBtn", &ShopItemLogic::OnClickBuyBtn)
      .Method("OnClickMoreBtn", &ShopItemLogic::OnClickMoreBtn)
      .Method("OnClickreStoreBtn", &ShopItemLogic::OnClickreStoreBtn);
  engine::RegisterComponent<MonthCardShopItemLogic>("MonthCardShopItemLogic")
      .Method("OnClickBuyBtn", &MonthCardShopItemLogic::OnClickBuyBtn)
      .Method("OnClickReceiveBtn", &MonthCardShopItemLogic::OnClickReceiveBtn)
      .Method("OnClickPreviewBtn", &MonthCardShopItemLogic::OnClickPreviewBtn);
  engine::RegisterComponent<MonthCardViewItemLogic>("MonthCardViewItemLogic")
      .Method("OnClickBuyBtn", &MonthCardViewItemLogic::OnClickBuyBtn)
      .Method("OnClickReceiveBtn", &MonthCardViewItemLogic::OnClickReceiveBtn)
      .Method("OnClickPreviewBtn", &MonthCardViewItemLogic::OnClickPreviewBtn);
  RegisterView<MonthCardReceiveRewardsViewLogic>("MonthCardReceiveRewardsViewLogic")
      .Method("OnClickCloseBtn", &MonthCardReceiveRewardsViewLogic::OnClickCloseBtn);
  RegisterView<RemoveADsViewLogic>("RemoveADsViewLogic")
      .Method("OnClickBuyBtn", &RemoveADsViewLogic::OnClickBuyBtn)
      .Method("OnClickCloseBtn", &RemoveADsViewLogic::OnClickCloseBtn);
  // These two handlers carry no Btn suffix, unlike those of RemoveADsViewLogic above, so the names
  // of the two offers are not interchangeable.
  RegisterView<RemoveADsGiftViewLogic>("RemoveADsGiftViewLogic")
      .Method("OnClickBuy", &RemoveADsGiftViewLogic::OnClickBuy)
      .Method("OnClickClose", &RemoveADsGiftViewLogic::OnClickClose);
  RegisterView<PiggyBankShowViewLogic>("PiggyBankShowViewLogic")
      .Method("OnClickCloseBtn", &PiggyBankShowViewLogic::OnClickCloseBtn)
      .Method("OnClickHelpBtn", &PiggyBankShowViewLogic::OnClickHelpBtn)
      .Method("OnClickBuyBtn", &PiggyBankShowViewLogic::OnClickBuyBtn);
  // Registered by name alone: with no Method entry, no handler of this view can be reached through
  // its registration.
  RegisterView<PiggyBankSettlementViewLogic>("PiggyBankSettlementViewLogic");
  RegisterView<PiggyBankHelpViewLogic>("PiggyBankHelpViewLogic")
      .Method("OnClickCloseBtn", &PiggyBankHelpViewLogic::OnClickCloseBtn);
  engine::RegisterComponent<PiggyBankIconUIViewLogic>("PiggyBankIconUIViewLogic")
      .Method("OnClickUI", &PiggyBankIconUIViewLogic::OnClickUI);
  engine::RegisterComponent<NoAdsLimitedGiftIconLogic>("NoAdsLimitedGiftIconLogic")
      .Method("OnClickGiftIcon", &NoAdsLimitedGiftIconLogic::OnClickGiftIcon);
  engine::RegisterComponent<FirstPotCoinView>("FirstPotCoinView");
}

}  // namespace Orv
