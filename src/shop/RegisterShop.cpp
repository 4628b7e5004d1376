#include "shop/RegisterShop.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/MonthCardShopItemLogic.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterShop() {
  RegisterView<ShopViewLogic>("ShopViewLogic");
  engine::RegisterComponent<ShopItemLogic>("ShopItemLogic")
      .Method("OnClickBuyBtn", &ShopItemLogic::OnClickBuyBtn)
      .Method("OnClickMoreBtn", &ShopItemLogic::OnClickMoreBtn)
      .Method("OnClickreStoreBtn", &ShopItemLogic::OnClickreStoreBtn);
  engine::RegisterComponent<MonthCardShopItemLogic>("MonthCardShopItemLogic")
      .Method("OnClickBuyBtn", &MonthCardShopItemLogic::OnClickBuyBtn);
}

}  // namespace Orv
