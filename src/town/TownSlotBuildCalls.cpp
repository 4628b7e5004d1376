#include <string>

#include "core/CallTrace.h"
#include "town/TownSlotManager.h"

void TownSlotManager::BuildSlotLogic(int32_t slotId, int32_t taskId, BuildSlotOpenSource source) {
  Orv::CallTrace::Record("TownSlotManager.BuildSlotLogic(" + std::to_string(slotId) + "," + std::to_string(taskId) + "," +
                         std::to_string(static_cast<int>(source)) + ")");
}

void TownSlotManager::CreateSlotBuildTimerBySlotId(int32_t slotId) {
  Orv::CallTrace::Record("TownSlotManager.CreateSlotBuildTimerBySlotId(" + std::to_string(slotId) + ")");
}

void TownSlotManager::SetSlotCosplayBtnVisibleToTask(bool visible, bool) {
  Orv::CallTrace::Record(std::string("TownSlotManager.SetSlotCosplayBtnVisibleToTask(") + (visible ? "True" : "False") + ")");
}

void TownSlotManager::BuildSlotView(int32_t slotId, bool, BuildSlotOpenSource source) {
  Orv::CallTrace::Record("TownSlotManager.BuildSlotView(" + std::to_string(slotId) + "," + std::to_string(static_cast<int>(source)) + ")");
}
