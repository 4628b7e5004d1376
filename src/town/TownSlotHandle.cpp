#include "town/TownSlotHandle.h"

#include <string>

#include "core/CallTrace.h"

void TownSlotHandle::ExcuteHandle(int slotId, SlotHandleType type) {
  Orv::CallTrace::Record("TownSlotHandle.ExcuteHandle(" + std::to_string(slotId) + "," +
                         std::to_string(static_cast<int>(type)) + ")");
}
