/*
 * Packs the trigger word into slot 0 of a list payload and reads it back; the bounds-checked entry
 * access also serves other payload types.
 */
#include "debug/editor/EditParam.h"

const engine::EventData& EditParam::Entry(const engine::EventData& data, size_t i) {
  static const engine::EventData none;
  const engine::EventData::List& list = data.AsList();
  return i < list.size() ? list[i] : none;
}

engine::EventData EditParam::TriggerData() const { return TriggerValue ? engine::EventData(*TriggerValue) : engine::EventData(); }

std::optional<std::string> EditParam::TriggerFrom(const engine::EventData& entry) {
  // An absent word travels as an empty payload, so a non-string entry reads back as nullopt.
  if (entry.kind() != engine::EventData::Kind::String) return std::nullopt;
  return entry.AsString();
}

engine::EventData EditParam::ToEventData() const { return engine::EventData::List{TriggerData()}; }

EditParam EditParam::FromEventData(const engine::EventData& data) {
  EditParam p;
  p.TriggerValue = TriggerFrom(Entry(data, 0));
  return p;
}
