#include "skins/RegisterSkins.h"

#include "skins/CosplayViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterSkins() {
  RegisterView<CosplayViewLogic>("CosplayViewLogic")
      .Method("DoColse", &CosplayViewLogic::DoColse)
      .Method("OnClickReward", &CosplayViewLogic::OnClickReward);
}
}  // namespace Orv
