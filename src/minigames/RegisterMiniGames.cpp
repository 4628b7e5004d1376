/*
 * Ties the names used by layouts and bound buttons to the mini-game classes and their click
 * handlers. The slot machine registers itself through its own function, and the wheel classes
 * follow here. It has to run before a layout that names one of these classes is loaded.
 */
#include "minigames/RegisterMiniGames.h"

#include "engine/scene/ComponentRegistry.h"
#include "minigames/slotmachine/RegisterSlotMachine.h"
#include "minigames/wheel/UIGameWheelViewLogic.h"
#include "minigames/wheel/WheelADAlertViewLogic.h"
#include "minigames/wheel/WheelItemLogic.h"
#include "minigames/wheel/WheelMainUIButtonLogic.h"
#include "minigames/wheel/WheelViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterMiniGames() {
  RegisterSlotMachine();
  engine::RegisterComponent<WheelItemLogic>("WheelItemLogic");
  // The strings are the contract with the layouts: renaming a C++ method is harmless while its
  // string stays, but a changed string no longer matches the bound button.
  RegisterView<WheelADAlertViewLogic>("WheelADAlertViewLogic")
      .Method("OnConfirm", &WheelADAlertViewLogic::OnConfirm)
      .Method("OnClickClose", &WheelADAlertViewLogic::OnClickClose);
  RegisterView<WheelMainUIButtonLogic>("WheelMainUIButtonLogic").Method("onClickWheel", &WheelMainUIButtonLogic::onClickWheel);
  RegisterView<WheelViewLogic>("WheelViewLogic", {"itemCliamAni"})
      .Method("onClickSpin", &WheelViewLogic::onClickSpin)
      .Method("OnClickVideoSpin", &WheelViewLogic::OnClickVideoSpin)
      .Method("onClickStop", &WheelViewLogic::onClickStop)
      .Method("onClickClaim", &WheelViewLogic::onClickClaim)
      .Method("onClickVideo", &WheelViewLogic::onClickVideo)
      .Method("onClickClose", &WheelViewLogic::onClickClose);
  // Takes the same six buttons as WheelViewLogic, bound to its own methods, plus one for a shop
  // item.
  RegisterView<UIGameWheelViewLogic>("UIGameWheelViewLogic", {"itemCliamAni"})
      .Method("onClickSpin", &UIGameWheelViewLogic::onClickSpin)
      .Method("OnClickVideoSpin", &UIGameWheelViewLogic::OnClickVideoSpin)
      .Method("onClickStop", &UIGameWheelViewLogic::onClickStop)
      .Method("onClickClaim", &UIGameWheelViewLogic::onClickClaim)
      .Method("onClickVideo", &UIGameWheelViewLogic::onClickVideo)
      .Method("onClickClose", &UIGameWheelViewLogic::onClickClose)
      .Method("OnClickShopItem", &UIGameWheelViewLogic::OnClickShopItem);
}
}  // namespace Orv
