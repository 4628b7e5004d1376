#include "skins/RegisterSkins.h"

#include "engine/base/ResetHooks.h"
#include "skins/ChangeClothExitViewLogic.h"
#include "skins/ChangeClothItemLogic.h"
#include "skins/ChangeClothSaveTipsViewLogic.h"
#include "skins/ChangeClothSpace.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CharacterChangeClothData.h"
#include "skins/BubbleDressupItemLogic.h"
#include "skins/CommonTableCellLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayViewLogic.h"
#include "skins/ExchangeCosplayRoadViewLogic.h"
#include "skins/ExchangeCosplayViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterSkins() {
  engine::AddEngineResetHook("skins.dressup", [] { ChangeClothViewLogic::ResetStatics(); });
  RegisterView<BubbleDressupItemLogic>("BubbleDressupItemLogic").Method("OnDressup", &BubbleDressupItemLogic::OnDressup);
  RegisterView<ChangeClothViewLogic>("ChangeClothViewLogic")
      .Method("OnClickClothType", &ChangeClothViewLogic::OnClickClothType)
      .Method("OnClickNextRole", &ChangeClothViewLogic::OnClickNextRole)
      .Method("OnClickResetCloth", &ChangeClothViewLogic::OnClickResetCloth)
      .Method("OnClickSaveCloth", &ChangeClothViewLogic::OnClickSaveCloth)
      .Method("OnClickClose", &ChangeClothViewLogic::OnClickClose);
  RegisterView<ChangeClothSaveTipsViewLogic>("ChangeClothSaveTipsViewLogic")
      .Method("OnClickClose", &ChangeClothSaveTipsViewLogic::OnClickClose)
      .Method("OnClickGo", &ChangeClothSaveTipsViewLogic::OnClickGo);
  RegisterView<ChangeClothExitViewLogic>("ChangeClothExitViewLogic")
      .Method("OnClickClose", &ChangeClothExitViewLogic::OnClickClose)
      .Method("OnClickBuy", &ChangeClothExitViewLogic::OnClickBuy);
  engine::RegisterComponent<ChangeClothItemLogic>("ChangeClothItemLogic")
      .Method("OnClickClothItem", &ChangeClothItemLogic::OnClickClothItem)
      .Method("OnClickBuyCloth", &ChangeClothItemLogic::OnClickBuyCloth);
  engine::RegisterComponent<ChangeClothExitItemLogic>("ChangeClothExitItemLogic");
  engine::RegisterComponent<ChangeClothSpace>("ChangeClothSpace");
  RegisterView<CosplayViewLogic>("CosplayViewLogic")
      .Method("DoColse", &CosplayViewLogic::DoColse)
      .Method("OnClickReward", &CosplayViewLogic::OnClickReward);
  RegisterView<CosplayChoseViewLogic>("CosplayChoseViewLogic")
      .Method("OnClickOk", &CosplayChoseViewLogic::OnClickOk)
      .Method("OnClickClose", &CosplayChoseViewLogic::OnClickClose)
      .Method("OnClickDiamondBtn", &CosplayChoseViewLogic::OnClickDiamondBtn)
      .Method("OnClickAdReward", &CosplayChoseViewLogic::OnClickAdReward);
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
