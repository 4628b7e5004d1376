#include "skins/RegisterSkins.h"

#include "skins/CharacterChangeClothData.h"
#include "skins/BubbleDressupItemLogic.h"
#include "skins/CommonTableCellLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChoseDiamondViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayViewLogic.h"
#include "skins/ExchangeCosplayRoadViewLogic.h"
#include "skins/ExchangeCosplayViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterSkins() {
  RegisterView<BubbleDressupItemLogic>("BubbleDressupItemLogic");
  RegisterView<CosplayViewLogic>("CosplayViewLogic")
      .Method("DoColse", &CosplayViewLogic::DoColse)
      .Method("OnClickReward", &CosplayViewLogic::OnClickReward);
  RegisterView<CosplayChoseViewLogic>("CosplayChoseViewLogic")
      .Method("OnClickOk", &CosplayChoseViewLogic::OnClickOk)
      .Method("OnClickClose", &CosplayChoseViewLogic::OnClickClose)
      .Method("OnClickDiamondBtn", &CosplayChoseViewLogic::OnClickDiamondBtn)
      .Method("OnClickAdReward", &CosplayChoseViewLogic::OnClickAdReward);
  RegisterView<CosplayChoseDiamondViewLogic>("CosplayChoseDiamondViewLogic")
      .Method("OnClickBuyBtn", &CosplayChoseDiamondViewLogic::OnClickBuyBtn)
      .Method("OnClickCloseBtn", &CosplayChoseDiamondViewLogic::OnClickCloseBtn);
  RegisterView<ExchangeCosplayRoadViewLogic>("ExchangeCosplayRoadViewLogic");
  RegisterView<ExchangeCosplayViewLogic>("ExchangeCosplayViewLogic")
      .Method("OnClickPreview", &ExchangeCosplayViewLogic::OnClickPreview)
      .Method("OnClickPreviewBig", &ExchangeCosplayViewLogic::OnClickPreviewBig)
      .Method("OnClickBuy", &ExchangeCosplayViewLogic::OnClickBuy);
  engine::RegisterComponent<CharacterChangeClothData>("CharacterChangeClothData");
  engine::RegisterComponent<CommonTableViewLogic>("CommonTableViewLogic");
  engine::RegisterComponent<CommonTableCellLogic>("CommonTableCellLogic").Method("Onclick", &CommonTableCellLogic::Onclick);
}
}  // namespace Orv
