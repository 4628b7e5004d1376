/*
 * Writes slot handler calls to Orv::CallTrace and answers queries with fixed defaults; no handler
 * object is made or run. HasHandle, which reads the slot's row, gates registration and the calls
 * that carry a pair or a code, so these leave no trace for a slot without special logic. The
 * two-argument ExcuteHandle and the town-clearing operations record unconditionally. No state is
 * kept between calls.
 */
#include "town/TownSlotHandle.h"

#include <string>

#include "core/CallTrace.h"
#include "core/StoryDataManager.h"
#include "town/ITownSlotItem.h"
#include "town/TownSlotVO.h"

namespace {
// Shared start of the argument list: slot 12 with a type of value 2 gives "12,2".
std::string Args(int slotId, SlotHandleType type) {
  return std::to_string(slotId) + "," + std::to_string(static_cast<int>(type));
}
}  // namespace

void TownSlotHandle::ExcuteHandle(int slotId, SlotHandleType type) {
  Orv::CallTrace::Record("TownSlotHandle.ExcuteHandle(" + Args(slotId, type) + ")");
}

void TownSlotHandle::RegSpecialHandle(int slotId) {
  if (HasHandle(slotId)) Orv::CallTrace::Record("TownSlotHandle.RegSpecialHandle(" + std::to_string(slotId) + ")");
}

// An unknown slot counts as one without a handler.
bool TownSlotHandle::HasHandle(int slotId) {
  const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slotId);
  return row && row->specialLogic >= 1;
}

void TownSlotHandle::ExcuteHandle(int slotId, SlotHandleType type, const TownSlotPair& pair) {
  if (!HasHandle(slotId)) return;
  Orv::CallTrace::Record("TownSlotHandle.ExcuteHandle(" + Args(slotId, type) + "," +
                         std::to_string(static_cast<int>(pair.actionCmd)) + ")");
}

// Leaves the same text as the pair form, so the trace doesn't tell the two apart.
void TownSlotHandle::ExcuteHandle(int slotId, SlotHandleType type, SlotAtionCmd cmd) {
  if (!HasHandle(slotId)) return;
  Orv::CallTrace::Record("TownSlotHandle.ExcuteHandle(" + Args(slotId, type) + "," +
                         std::to_string(static_cast<int>(cmd)) + ")");
}

// The second text is not recorded: slot 12, type 0, name "door" and code 5 give "(12,0,door,5)".
void TownSlotHandle::ExcuteHandle(int slotId, SlotHandleType type, const std::string& name, const std::string&,
                                  SlotAtionCmd cmd) {
  if (!HasHandle(slotId)) return;
  Orv::CallTrace::Record("TownSlotHandle.ExcuteHandle(" + Args(slotId, type) + "," + name + "," +
                         std::to_string(static_cast<int>(cmd)) + ")");
}

std::string TownSlotHandle::ExecuteHandleRetT(int) { return {}; }

std::string TownSlotHandle::ExecuteHandleRetT(int, const std::string&) { return {}; }

// The answer is the same with or without a handler. Its function is empty, and calling an empty
// std::function throws, so test it first.
std::pair<SlotAtionCmd, std::function<void()>> TownSlotHandle::ExecuteHandleRetT(int slotId, SlotAtionCmd cmd) {
  if (HasHandle(slotId))
    Orv::CallTrace::Record("TownSlotHandle.ExecuteHandleRetT(" + std::to_string(slotId) + "," +
                           std::to_string(static_cast<int>(cmd)) + ")");
  return {SlotAtionCmd::None, {}};
}

void SpecialHandle_TownClear::SaveTownClearCmdAndPlay() {
  Orv::CallTrace::Record("SpecialHandle_TownClear.SaveTownClearCmdAndPlay");
}

// False leaves the building of the slot to the caller.
bool SpecialHandle_TownClear::SaveTownClearCmd(int slotId, int taskId, bool isPlayAnim) {
  Orv::CallTrace::Record("SpecialHandle_TownClear.SaveTownClearCmd(" + std::to_string(slotId) + "," +
                         std::to_string(taskId) + "," + (isPlayAnim ? "1" : "0") + ")");
  return false;
}
