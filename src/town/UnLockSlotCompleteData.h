#pragma once
// Where a slot build was opened from, and the record a finished slot unlock raises with
// SLOT_UNLOCK_COMPLETE (1019). On the bus it travels as [TaskId, SlotId, openSource]; a timed build raises
// the event with the bare slot id instead.
#include <cstdint>
#include <optional>

#include "engine/scene/EventData.h"

enum class BuildSlotOpenSource : int32_t { DEFAULT = 0, TASK = 1 };

class UnLockSlotCompleteData {
 public:
  int32_t TaskId = -1;
  int32_t SlotId = -1;
  BuildSlotOpenSource openSource = BuildSlotOpenSource::DEFAULT;
  void SetValue(int32_t taskId, int32_t slotId, BuildSlotOpenSource source) {
    TaskId = taskId;
    SlotId = slotId;
    openSource = source;
  }

  engine::EventData ToEventData() const;
  // None for a payload of another shape (the bare slot id of a timed build).
  static std::optional<UnLockSlotCompleteData> FromEventData(const engine::EventData& data);
};
