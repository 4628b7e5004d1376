/*
 * Registers the dice board's views, row and cell logic, player piece and home icon under the names
 * the layouts use, with the handlers their buttons call. It also hooks the engine reset, because
 * one piece of the board's state is static.
 */
#include "minigames/diceboard/RegisterDiceBoard.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "minigames/diceboard/RichmanDiceViewLogic.h"
#include "minigames/diceboard/RichmanGiftViewLogic.h"
#include "minigames/diceboard/RichmanHelpViewLogic.h"
#include "minigames/diceboard/RichmanIconUIViewLogic.h"
#include "minigames/diceboard/RichmanItemLogic.h"
#include "minigames/diceboard/RichmanMapCellLogic.h"
#include "minigames/diceboard/RichmanPlayerCellLogic.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterDiceBoard() {
  // sForceUpdate belongs to the class and not to a view, so it outlives any single board; without
  // this hook a value set before an engine reset would still be there after it.
  engine::AddEngineResetHook("diceboard", [] { RichmanViewLogic::sForceUpdate = false; });
  RegisterView<RichmanViewLogic>("RichmanViewLogic")
      .Method("OnClickDiceGeneral", &RichmanViewLogic::OnClickDiceGeneral)
      .Method("OnClickDiceGold", &RichmanViewLogic::OnClickDiceGold)
      .Method("OnClickShop", &RichmanViewLogic::OnClickShop)
      .Method("OnClickHelp", &RichmanViewLogic::OnClickHelp)
      .Method("OnClickCloseRichman", &RichmanViewLogic::OnClickCloseRichman)
      .Method("OnClickEndClamReward", &RichmanViewLogic::OnClickEndClamReward);
  RegisterView<RichmanItemLogic>("RichmanItemLogic");
  RegisterView<RichmanMapCellLogic>("RichmanMapCellLogic");
  engine::RegisterComponent<RichmanPlayerCellLogic>("RichmanPlayerCellLogic");
  RegisterView<RichmanGiftViewLogic>("RichmanGiftViewLogic").Method("OnClickClose", &RichmanGiftViewLogic::OnClickClose);
  // The row class of the gift pop-up comes from the pop-up's header, but needs its own entry
  // because its buttons are bound to the row and not to the pop-up.
  RegisterView<RichmanGiftItemLogic>("RichmanGiftItemLogic")
      .Method("OnClickVideo", &RichmanGiftItemLogic::OnClickVideo)
      .Method("OnClickBuy", &RichmanGiftItemLogic::OnClickBuy);
  RegisterView<RichmanDiceViewLogic>("RichmanDiceViewLogic")
      .Method("OnClickDiceIdx", &RichmanDiceViewLogic::OnClickDiceIdx)
      .Method("OnClickDiceGo", &RichmanDiceViewLogic::OnClickDiceGo)
      .Method("OnClickDiceClose", &RichmanDiceViewLogic::OnClickDiceClose);
  RegisterView<RichmanHelpViewLogic>("RichmanHelpViewLogic").Method("OnClickClose", &RichmanHelpViewLogic::OnClickClose);
  // Registered as a plain component, yet it still binds a click handler.
  engine::RegisterComponent<RichmanIconUIViewLogic>("RichmanIconUIViewLogic").Method("OnClickUI", &RichmanIconUIViewLogic::OnClickUI);
}

}  // namespace Orv
