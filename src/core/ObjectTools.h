#pragma once
// A record's public field read and written by name, through its field list. Reading a field that does
// not exist answers none; writing one does nothing.
#include <optional>
#include <string>

#include "engine/scene/EventData.h"
#include "engine/scene/Fields.h"

namespace Orv {

class ObjectTools {
 public:
  // Booleans, numbers and texts; none for a missing field or one of another kind.
  static std::optional<engine::EventData> GetObjectFieldValue(engine::RecordAccess& record, const std::string& field);
  // Converts numbers between kinds; false when there is no such field or the value does not fit it.
  static bool SetObjectFieldValue(engine::RecordAccess& record, const std::string& field,
                                  const engine::EventData& value);

  template <class T>
  static std::optional<engine::EventData> GetObjectFieldValue(T& record, const std::string& field) {
    engine::detail::RecordAdapter<T> a(record);
    return GetObjectFieldValue(static_cast<engine::RecordAccess&>(a), field);
  }
  template <class T>
  static bool SetObjectFieldValue(T& record, const std::string& field, const engine::EventData& value) {
    engine::detail::RecordAdapter<T> a(record);
    return SetObjectFieldValue(static_cast<engine::RecordAccess&>(a), field, value);
  }
};

}  // namespace Orv
