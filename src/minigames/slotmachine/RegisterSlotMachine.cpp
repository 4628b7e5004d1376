#include "minigames/slotmachine/RegisterSlotMachine.h"

#include "engine/base/ResetHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "minigames/slotmachine/SlotMachineHelpViewLogic.h"
#include "minigames/slotmachine/SlotMachineIconLogic.h"
#include "minigames/slotmachine/SlotMachinePreviewItem.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterSlotMachine() {
  engine::AddEngineResetHook("slotmachine.preview", [] {
    SlotMachinePreviewItem::previewLsit.reset();
    SlotMachinePreviewItem::previewClothList.reset();
    SlotMachinePreviewItem::GetClothList.reset();
  });
  engine::RegisterComponent<SlotMachinePreviewItem>("SlotMachinePreviewItem")
      .Method("OnClickPreivew", &SlotMachinePreviewItem::OnClickPreivew);
  RegisterView<SlotMachineHelpViewLogic>("SlotMachineHelpViewLogic")
      .Method("OnClickClose", &SlotMachineHelpViewLogic::OnClickClose);
  engine::RegisterComponent<SlotMachineIconLogic>("SlotMachineIconLogic").Method("OnClickUI", &SlotMachineIconLogic::OnClickUI);
}

}  // namespace Orv
