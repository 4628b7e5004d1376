/*
 * Makes the slot machine's views, cells and home icon known to the engine by name, and registers
 * two reset hooks for their static data. A layout refers to a class and its click handlers by the
 * strings given here, so a string has to change together with the layouts that use it. The hooks
 * run on an engine reset, not during registration.
 */
#include "minigames/slotmachine/RegisterSlotMachine.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "minigames/slotmachine/SlotMachineHelpViewLogic.h"
#include "minigames/slotmachine/SlotMachineIconLogic.h"
#include "minigames/slotmachine/SlotMachinePreviewItem.h"
#include "minigames/slotmachine/SlotMachineReawrdEntity.h"
#include "minigames/slotmachine/SlotMachineRewardItem.h"
#include "minigames/slotmachine/SlotMachineTurnItem.h"
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterSlotMachine() {
  // These lists are static, so they would outlive the preview cells and carry one run's data into
  // the next; dropping them here makes the next run start without them.
  engine::AddEngineResetHook("slotmachine.preview", [] {
    SlotMachinePreviewItem::previewLsit.reset();
    SlotMachinePreviewItem::previewClothList.reset();
    SlotMachinePreviewItem::GetClothList.reset();
  });
  // The reels' shared amount position and symbol names belong to the layout of one run.
  engine::AddEngineResetHook("slotmachine.reels", [] {
    // The position goes back to (-1, -1, -1) together with the emptied name table, so neither is
    // carried over from reels that no longer exist.
    SlotMachineTurnItemEntity::originalPos = {-1, -1, -1};
    SlotMachineTurnItemEntity::spsDic.clear();
  });
  engine::RegisterComponent<SlotMachinePreviewItem>("SlotMachinePreviewItem")
      .Method("OnClickPreivew", &SlotMachinePreviewItem::OnClickPreivew);
  RegisterView<SlotMachineHelpViewLogic>("SlotMachineHelpViewLogic")
      .Method("OnClickClose", &SlotMachineHelpViewLogic::OnClickClose);
  engine::RegisterComponent<SlotMachineTurnItem>("SlotMachineTurnItem");
  engine::RegisterComponent<SlotMachineTurnItemEntity>("SlotMachineTurnItemEntity");
  engine::RegisterComponent<SlotMachineRewardItem>("SlotMachineRewardItem");
  engine::RegisterComponent<SlotMachineReawrdEntity>("SlotMachineReawrdEntity");
  // The layout's name for a single spin, OnClickOnceSpin, differs from the method it calls,
  // OnClickOnceSpinButton; renaming the method must leave the string alone.
  RegisterView<SlotMachineViewLogic>("SlotMachineViewLogic")
      .Method("OnClickSpinFree", &SlotMachineViewLogic::OnClickSpinFree)
      .Method("OnClickOnceSpin", &SlotMachineViewLogic::OnClickOnceSpinButton)
      .Method("OnClickTenSpin", &SlotMachineViewLogic::OnClickTenSpin)
      .Method("OnClickHelp", &SlotMachineViewLogic::OnClickHelp)
      .Method("OnClickClose", &SlotMachineViewLogic::OnClickClose);
  engine::RegisterComponent<SlotMachineIconLogic>("SlotMachineIconLogic").Method("OnClickUI", &SlotMachineIconLogic::OnClickUI);
}

}  // namespace Orv
