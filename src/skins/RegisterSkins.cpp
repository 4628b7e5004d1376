#include "skins/RegisterSkins.h"

#include "skins/CharacterChangeClothData.h"
#include "skins/BubbleDressupItemLogic.h"
#include "skins/CommonTableCellLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterSkins() {
  RegisterView<BubbleDressupItemLogic>("BubbleDressupItemLogic");
  RegisterView<CosplayViewLogic>("CosplayViewLogic")
      .Method("DoColse", &CosplayViewLogic::DoColse)
      .Method("OnClickReward", &CosplayViewLogic::OnClickReward);
  RegisterView<CosplayChoseViewLogic>("CosplayChoseViewLogic")
      .Method("OnClickOk", &CosplayChoseViewLogic::OnClickOk)
      .Method("OnClickClose", &CosplayChoseViewLogic::OnClickClose);
  engine::RegisterComponent<CharacterChangeClothData>("CharacterChangeClothData");
  engine::RegisterComponent<CommonTableViewLogic>("CommonTableViewLogic");
  engine::RegisterComponent<CommonTableCellLogic>("CommonTableCellLogic").Method("Onclick", &CommonTableCellLogic::Onclick);
}
}  // namespace Orv
