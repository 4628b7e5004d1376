/*
 * Converts the unlock record to and from a three-integer list; both directions must keep the same
 * order.
 */
#include "town/UnLockSlotCompleteData.h"

engine::EventData UnLockSlotCompleteData::ToEventData() const {
  return engine::EventData::List{engine::EventData(TaskId), engine::EventData(SlotId),
                                 engine::EventData(static_cast<int>(openSource))};
}

std::optional<UnLockSlotCompleteData> UnLockSlotCompleteData::FromEventData(const engine::EventData& data) {
  if (data.kind() != engine::EventData::Kind::List) return std::nullopt;
  const auto& list = data.AsList();
  if (list.size() != 3) return std::nullopt;
  // Kinds are checked before any element is read; the openSource number is then cast without a
  // range check.
  for (const auto& e : list)
    if (e.kind() != engine::EventData::Kind::Int) return std::nullopt;
  UnLockSlotCompleteData out;
  out.TaskId = list[0].AsInt();
  out.SlotId = list[1].AsInt();
  out.openSource = static_cast<BuildSlotOpenSource>(list[2].AsInt());
  return out;
}
