#include "minigames/RegisterMiniGames.h"

#include "engine/scene/ComponentRegistry.h"
#include "minigames/wheel/WheelItemLogic.h"
#include "minigames/wheel/WheelViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterMiniGames() {
  engine::RegisterComponent<WheelItemLogic>("WheelItemLogic");
  RegisterView<WheelViewLogic>("WheelViewLogic")
      .Method("onClickSpin", &WheelViewLogic::onClickSpin)
      .Method("OnClickVideoSpin", &WheelViewLogic::OnClickVideoSpin)
      .Method("onClickStop", &WheelViewLogic::onClickStop)
      .Method("onClickClaim", &WheelViewLogic::onClickClaim)
      .Method("onClickVideo", &WheelViewLogic::onClickVideo)
      .Method("onClickClose", &WheelViewLogic::onClickClose);
}
}  // namespace Orv
