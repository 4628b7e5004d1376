#pragma once
// Converts one spreadsheet cell into the type of the record field it fills: texts unchanged, integers
// in decimal (an empty cell is 0), booleans as a 16-bit integer where non-zero is true, floating-point
// numbers in the invariant form. A cell that does not convert gives the type's zero.
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

class ReflectUtil {
 public:
  // Sets the record's field named `property` from the cell; false when the record has no such field.
  // `converted` (optional) becomes false when a non-empty cell is not a number of the field's type.
  static bool PiSetValue(const std::string& cell, std::string_view property, engine::RecordAccess& record,
                         bool* converted = nullptr);

  template <class T>
  static bool PiSetValue(const std::string& cell, std::string_view property, T& record, bool* converted = nullptr) {
    engine::detail::RecordAdapter<T> a(record);
    return PiSetValue(cell, property, static_cast<engine::RecordAccess&>(a), converted);
  }
};
