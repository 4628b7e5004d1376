#pragma once
// What the editor's save and show buttons send: the trigger word chosen for the edited letters (none
// when the trigger list has no entry at the drop-down's value). Event payloads carry records as lists
// (ToEventData); a listener reads them back with FromEventData.
#include <optional>
#include <string>

#include "engine/scene/EventData.h"

class EditParam {
 public:
  std::optional<std::string> TriggerValue;

  virtual ~EditParam() = default;
  // [TriggerValue or none]
  virtual engine::EventData ToEventData() const;
  static EditParam FromEventData(const engine::EventData& data);
  // Entry i of a list payload; none past its end or when the payload is no list.
  static const engine::EventData& Entry(const engine::EventData& data, size_t i);

 protected:
  engine::EventData TriggerData() const;
  static std::optional<std::string> TriggerFrom(const engine::EventData& entry);
};
