#pragma once
// The special handlers of building slots (a slot that reacts to a finished asset update, …). For now
// the least form: each call is noted in Orv::CallTrace as "TownSlotHandle.ExcuteHandle(<slot>,<type>)";
// the handlers come with the town.
#include "town/SlotHandleType.h"

class TownSlotHandle {
 public:
  static void ExcuteHandle(int slotId, SlotHandleType type);
};
