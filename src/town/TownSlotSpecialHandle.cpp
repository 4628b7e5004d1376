/*
 * Notes each call in the call trace, with the slot id and the type's number as text.
 */
#include "town/TownSlotSpecialHandle.h"

#include <string>

#include "core/CallTrace.h"

void TownSlotSpecialHandle::ExcuteHandle(int slotId, SpecialHandleType type) {
  Orv::CallTrace::Record("TownSlotSpecialHandle.ExcuteHandle(" + std::to_string(slotId) + "," +
                         std::to_string(static_cast<int>(type)) + ")");
}
